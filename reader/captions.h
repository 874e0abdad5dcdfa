#pragma once
// Captions of the Read window's panels that handlers compare: the code that
// sets a caption and the code that branches on it use the same constant.
#include <string_view>

namespace kvr::read_caption {

// The upper command menu.
inline constexpr std::string_view Print = "Print";  // cmdPrint in the Dialogue Library
inline constexpr std::string_view Merge = "Merge";  // cmdPrint in a built-in library
inline constexpr std::string_view File = "File";
inline constexpr std::string_view Search = "Search";
// cmdSearch in search mode: the box empty, a text typed, an instance
// found, the search complete.
inline constexpr std::string_view EnterText = "Enter >>";
inline constexpr std::string_view Go = "< Go >";
inline constexpr std::string_view NextInstance = "< Next >";
inline constexpr std::string_view NewSearch = "New";
inline constexpr std::string_view MarkExit = "Mark Exit";
// The Search box's text while search mode is off.
inline constexpr std::string_view SearchNotActive = "Search not active";

// The lower command menu.
inline constexpr std::string_view Window = "Window";
inline constexpr std::string_view Prior = "<< Prior";  // cmdPrior in a built-in library
inline constexpr std::string_view Later = "<< Later";  // cmdPrior in the Dialogue Library
inline constexpr std::string_view Menu = "< Menu >";   // cmdSelect as designed, never seen
inline constexpr std::string_view Index = "< Index >";
inline constexpr std::string_view Index1 = "< Index 1 >";
inline constexpr std::string_view Index2 = "< Index 2 >";
inline constexpr std::string_view Cancel = "Cancel";
inline constexpr std::string_view Next = "Next >>";        // cmdNext in a built-in library
inline constexpr std::string_view Earlier = "Earlier >>";  // cmdNext in the Dialogue Library
inline constexpr std::string_view Latest = "Latest";       // cmdNext over the Dialogue Library's index
inline constexpr std::string_view First = "First";         // cmdNext over a built-in library's index
inline constexpr std::string_view Delete = "Delete";

}  // namespace kvr::read_caption
