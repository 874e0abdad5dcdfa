#pragma once
// The buttons and panels that the built-in libraries quote by the captions
// their windows show as they open, window by window. The libraries' tests
// allow these names in the texts (tests/libraries/quoted_names.h), and each
// window's tests open the window and read these captions back from it: a
// window that shows another caption fails there.
#include "core/ui/captions.h"
#include "write/captions.h"

#include <span>
#include <string_view>

namespace kvr::test {

struct QuotedControl {
    std::string_view window;   // the window's name
    std::string_view control;  // the control's name in it
    std::string_view caption;  // the caption it shows, as a text quotes it
};

// The settings windows' buttons (tests/core/settings_windows_test.cpp).
inline constexpr QuotedControl kSettingsWindowsQuoted[] = {
    {"frmUtility", "cmdOptions", settings_caption::LibraryOptions},
    {"frmUtility", "cmdResize", settings_caption::DisplaySize},
    {"frmUtility", "cmdAbout", settings_caption::About},
    {"frmOptions", "cmdClean", settings_caption::Clean},
    {"frmOptions", "cmdOK", settings_caption::Ok},
    {"frmResize", "cmdOK", settings_caption::Ok},
};

// The Write window's upper command panels, whose captions never change
// (tests/write/write_window_test.cpp).
inline constexpr QuotedControl kWriteWindowQuoted[] = {
    {"frmMirror", "cmdConverse", caption::Converse}, {"frmMirror", "cmdSuppose", caption::Suppose},
    {"frmMirror", "cmdNotate", caption::Comment},    {"frmMirror", "cmdRetrieve", caption::Retrieve},
    {"frmMirror", "cmdKnow", caption::Know},         {"frmMirror", "cmdHelp", caption::Help},
};

// Every table above.
inline constexpr std::span<const QuotedControl> kQuotedAtOpening[] = {kSettingsWindowsQuoted, kWriteWindowQuoted};

}  // namespace kvr::test
