// The main program as Kvrmain runs it, built for the start-up bench: the
// Write window's start timer is sped up so far that the splash's designed
// wait (three seconds from the window's load) is taken out (the timer still
// waits its shortest interval, 1 ms), and the program reports and ends once
// the Write window has painted, or with --splash once the splash has.
#include "banks/bank_preload.h"
#include "bench/shown_report.h"
#include "core/reader_coupling.h"
#include "core/ui/startup.h"
#include "libraries/library_preload.h"
#include "platform/base/preload.h"
#include "platform/qt/app.h"
#include "platform/qt/fonts.h"
#include "platform/qt/forms.h"
#include "reader/read_window.h"
#include "write/write_window.h"

#include <cstring>

int main(int argc, char** argv)
{
    kvr::PlatformInit(argc, argv);
    // As Kvrmain does.
    kvr::Preload fonts(kvr::WarmFontDatabase);
    kvr::BankPreload banks;
    kvr::LibraryPreload libraries;
    kvr::FormTimer::SetSpeedUp(1 << 20);
    const bool splash = argc > 1 && std::strcmp(argv[1], "--splash") == 0;
    kvr::bench::ReportWhenShown(splash ? "frmBanner" : "frmMirror", splash);
    kvr::ReaderCoupling.LoadReader = [] { kvr::LoadReadWindow(); };
    kvr::Main([&] { kvr::LoadWriteWindow(&banks, &libraries); });
    return kvr::RunMessageLoop();
}
