#include "tests/support/program_state.h"

#include "banks/banks.h"
#include "core/dialogue_library/dialogue_library.h"
#include "core/display/display.h"
#include "core/folders/folders.h"
#include "core/program.h"
#include "core/reader_coupling.h"
#include "core/settings/settings.h"
#include "engine/engine.h"
#include "engine/exchange_parts.h"
#include "engine/seeds.h"
#include "libraries/libraries.h"
#include "libraries/suggestions.h"
#include "platform/base/busy_pointer.h"
#include "platform/base/clock.h"
#include "platform/base/files.h"
#include "platform/base/mounts.h"
#include "platform/base/shared_libraries.h"
#include "tests/support/temp_home.h"

// Built with KVR_TEST_WINDOWS where the test links the window layer, whose
// values are then put back too.
#ifdef KVR_TEST_WINDOWS
#include "core/ui/back_window.h"
#include "core/ui/fonts_check.h"
#include "platform/qt/app.h"
#include "platform/qt/end_request.h"
#include "platform/qt/forms.h"
#include "platform/qt/printer.h"
#endif

namespace kvr::test {

// tests/core/program_state_test.cpp holds this list against the sources:
// every program-wide value and seam is put back here, or named there with
// the reason it is not.
void ResetProgramState()
{
    // The folders as a start finds them, in the test's temporary HOME; a
    // test without one has none.
    Folders = {};
    if (InTempHome())
        InitFolders();
    Program = {};
    Settings = {};
    ReaderMarks = {};
    Display = {};
    DialogueLibrary = {};
    ReaderCoupling = {};
    Engine = {};
    ResetExchange();
    Banks = {};
    Libraries = {};
    Suggestions = {};
    SetRandomState(StartingRandomState);
    SetChanceOutcome(std::nullopt);
    SetBusyPointerHandler(nullptr);

    // The seams, back to the real clock, files, mounts and loader.
    SetClockSource(nullptr);
    SetNowSource(nullptr);
    SetFileStepHook(nullptr);
    SetListingHook(nullptr);
    SetDiskFreeSpaceSource(nullptr);
    SetMountTableSource(nullptr);
    SetSharedLibraryLookup(nullptr);
#ifdef KVR_TEST_WINDOWS
    BackFlags = {};
    Fonts = {};
    SetHourglass(false);
    SetEndRequestHandler(nullptr);
    Printer::SetPdfOutput("");
    FormTimer::SetSpeedUp(1);
#endif
}

}  // namespace kvr::test
