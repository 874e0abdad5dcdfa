#pragma once
// Captions of the settings windows' buttons that the built-in libraries
// quote: the window that sets a caption and the test that holds the texts to
// the windows use the same constant.
#include <string_view>

namespace kvr::settings_caption {

// Corvane Ismerel Utilities.
inline constexpr std::string_view LibraryOptions = "Library Options Window";  // cmdOptions
inline constexpr std::string_view DisplaySize = "Display Size Window";        // cmdResize
inline constexpr std::string_view About = "About Corvane Ismerel";            // cmdAbout
// Dialogue Library Options.
inline constexpr std::string_view Clean = "Clean Dialogue Library";  // cmdClean
// Dialogue Library Options and Display Size.
inline constexpr std::string_view Ok = "OK";  // cmdOK

}  // namespace kvr::settings_caption
