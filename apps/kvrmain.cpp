#include "banks/bank_preload.h"
#include "core/reader_coupling.h"
#include "core/ui/startup.h"
#include "libraries/library_preload.h"
#include "platform/base/preload.h"
#include "platform/qt/app.h"
#include "platform/qt/fonts.h"
#include "reader/read_window.h"
#include "write/write_window.h"

int main(int argc, char** argv)
{
    kvr::PlatformInit(argc, argv);
    // The phrase banks and the libraries are built, and the font database
    // read, beside the splash and the windows' construction; the Write
    // window's load, handed the two preloads, takes the banks and libraries.
    // (Started after the application object, whose set-up they would only
    // slow.)
    kvr::Preload fonts(kvr::WarmFontDatabase);
    kvr::BankPreload banks;
    kvr::LibraryPreload libraries;
    // The Write window's load loads the Read window, hidden, through this.
    kvr::ReaderCoupling.LoadReader = [] { kvr::LoadReadWindow(); };
    // Start-up ends by loading the Write window, whose start timer shows it.
    kvr::Main([&] { kvr::LoadWriteWindow(&banks, &libraries); });
    return kvr::RunMessageLoop();
}
