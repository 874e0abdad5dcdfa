#pragma once
// Captions of the Write window's panels that handlers compare: the code that
// sets a caption and the code that branches on it use the same constant.
#include <string_view>

namespace kvr::caption {

// Upper command panels.
inline constexpr std::string_view Converse = "Converse";
inline constexpr std::string_view Suppose = "Suppose";
inline constexpr std::string_view Comment = "Comment";
inline constexpr std::string_view Retrieve = "Retrieve";
inline constexpr std::string_view Know = "Know";
inline constexpr std::string_view Help = "Help";

// Lower command panels, by panel.
inline constexpr std::string_view Rewrite = "Rewrite";  // cmdClear
inline constexpr std::string_view Edit = "Edit";        // cmdRemove
inline constexpr std::string_view Remove = "Remove";
inline constexpr std::string_view Keep = "Keep";
inline constexpr std::string_view Continue = "Continue";
inline constexpr std::string_view Save = "Save";  // cmdSave
inline constexpr std::string_view Show = "Show";  // cmdDisplay, as designed
inline constexpr std::string_view Display = "Display";
inline constexpr std::string_view Write = "Write";
inline constexpr std::string_view File = "File";
inline constexpr std::string_view Print = "Print";    // cmdPrint
inline constexpr std::string_view Finish = "Finish";  // cmdNew
inline constexpr std::string_view Cancel = "Cancel";
inline constexpr std::string_view New = "New";
inline constexpr std::string_view Select = "Select";

// The Text Status boxes: too short, or at the maximum.
inline constexpr std::string_view TooShortOrLong = "X";

}  // namespace kvr::caption
