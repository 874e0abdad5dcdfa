#pragma once
// Captions of the install window's buttons that the Information Library
// quotes: the window that sets a caption and the test that holds the text to
// the window use the same constant.
#include <string_view>

namespace kvr::install_caption {

// cmdNoInstall on the user agreement's page.
inline constexpr std::string_view DoNotAgree = "I Do Not Agree";

}  // namespace kvr::install_caption
