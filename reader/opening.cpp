// The Read window's load, the opening of the library the Write window asks
// for, every way of closing the window, the open requests and marks that
// bring a library back where it was left (also in a later run, through the
// state file), and the cycling of the text size.
#include "core/dialogue_library/dialogue_library.h"
#include "core/display/display.h"
#include "core/reader_coupling.h"
#include "core/settings/settings.h"
#include "core/ui/window_parts.h"
#include "libraries/libraries.h"
#include "platform/base/msgbox.h"
#include "platform/base/screen.h"
#include "reader/captions.h"
#include "reader/read_window.h"

#include <exception>

namespace kvr {
namespace {

const char* const kDialogueKeyLine = "F1=Help  SpaceBar=Window  Page/ArrowUp=Later  Page/ArrowDown=Earlier  Esc=Index";
const char* const kLibraryKeyLine =
    "F1=Help  SpaceBar=Window  Page/ArrowUp=Prior  Page/ArrowDown=Next  Esc=Index/Cancel";

constexpr LibraryId kLibraries[] = {LibraryId::Dialogue, LibraryId::Information, LibraryId::Knowledge,
                                    LibraryId::AdvancedKnowledge};

// The first library, in the order above, whose open request is request;
// None for none.
LibraryId FirstRequest(OpenRequest request)
{
    for (LibraryId library : kLibraries)
        if (RequestOf(library).Open == request)
            return library;
    return LibraryId::None;
}

// The state file cannot be written (its folder gone or read-only): the
// window goes on without it.
void ReportMarksNotSaved(const std::exception& e)
{
    ReportFailure("Read Window Marks Not Saved", "The Read window could not save its marks", e,
                  "The marks saved before, if any, are left as they were.");
}

// The Write window is restored while the Read window is open: the Read
// window closes, as every way out closes it.
void CloseOpenReadWindow()
{
    ReadWindow* window = ReadWindowInstance();
    if (window && ReaderCoupling.ReaderState == Reader::Open)
        window->CloseReader();
}

}  // namespace

void ReadWindow::Load()
{
    ScaleReadWindow();
    ScreenSize screen = Screen();
    form.Move((screen.Width - form.Width()) / 2, (screen.Height - form.Height()) / 2, form.Width(), form.Height());
    ReaderCoupling.HintTicks = 0;
    hover.HoverPanel = &cmdExitM;
    SetReadColors();

    ReaderCoupling.SetReader = [this] { SetReader(); };
    // A restore that comes while a box is up (the Read window's question,
    // or a failure it reports) closes the window once the box is answered:
    // the command that asked goes on, on a closed window.
    ReaderCoupling.CloseReader = [] { WhenNoBoxIsUp(CloseOpenReadWindow); };
    ReaderCoupling.RequestReaderUnload = [this] { form.Unload(); };
    ReaderCoupling.ForgetLostDialogueMark = [this] { ForgetLostDialogueMark(); };
}

// The state file's flags and marks; a request in memory survives a flag of
// None in the file.
void ReadWindow::ReadMarks()
{
    try {
        ReadReaderSettings();
    } catch (const std::exception& e) {
        ReportMarksNotSaved(e);  // a missing file could not be written anew
    }
}

// A library left without Mark Exit forgets its mark; the marks read from
// the file for the others are written back as they were. A Dialogue mark
// past the last Dialogue is forgotten too: the Dialogue it marked is gone,
// and once more Dialogues are saved it would open one the user never marked.
void ReadWindow::WriteMarks()
{
    if (ReaderMarks.DialogueMark >= DialogueLibrary.DialogueCount)
        ReaderMarks.DialogueOpen = OpenRequest::None;
    for (LibraryId library : kLibraries) {
        LibraryRequest request = RequestOf(library);
        if (request.Open == OpenRequest::None)
            request.Mark = -1;
    }
    try {
        WriteReaderSettings();
    } catch (const std::exception& e) {
        ReportMarksNotSaved(e);
    }
}

// The Dialogue Library listed anew while the window is closed: the state
// file keeps every mark but a Dialogue mark past its end.
void ReadWindow::ForgetLostDialogueMark()
{
    ReadMarks();
    WriteMarks();
    for (LibraryId library : kLibraries)
        RequestOf(library).Open = OpenRequest::None;
}

void ReadWindow::SetReader()
{
    ReaderCoupling.ReaderState = Reader::Open;
    LibraryId library = FirstRequest(OpenRequest::AtMark);
    const bool requested = library == LibraryId::None;
    if (requested)
        library = FirstRequest(OpenRequest::Requested);
    if (library == LibraryId::None)
        return;
    // Chosen before the file is read: a mark of another library found there
    // never changes which library opens.
    s.CurLibrary = library;
    if (requested)
        ReadMarks();
    OpenLibrary();
}

void ReadWindow::OpenLibrary()
{
    SetPanelEnabled(cmdSelect, true);
    List1.SetForeColor(read_color::Black);
    const std::int16_t size = Settings.ReaderFontSize;
    if (size >= 1 && size <= ReadTextSizes) {
        const FontSpec text{"Times New Roman", Display.TextFontSize[size], Display.TextFontBold[size]};
        List1.SetFont(text);
        txtSpin.SetFont(text);
        // The layout in force stays: a split list stays split.
        const float height = IsSplitLayout() ? Display.SplitListHeight[size] : Display.FullListHeight[size];
        List1.Move(List1.Left(), List1.Top(), List1.Width(), height * Display.DisplayScale);
    }
    s.SearchMode = false;
    SetSearchMode(false);
    s.ListPos = -1;
    s.SearchCount = 0;
    s.IndexLevel = Level::Sections;

    // A mark that no longer lies inside the index (Dialogues deleted since
    // it was made, or a state file edited by hand) is no mark: the library
    // opens at its index.
    LibraryRequest request = RequestOf(s.CurLibrary);
    auto markInIndex = [&request](int rows) {
        if (request.Open != OpenRequest::AtMark)
            return false;
        if (request.Mark >= 0 && request.Mark < rows)
            return true;
        request.Mark = -1;
        return false;
    };
    if (s.CurLibrary == LibraryId::Dialogue) {
        cmdPrint.SetCaption(std::string(read_caption::Print));
        s.KeyLine = kDialogueKeyLine;
        ListDialogueLibrary();
        // The Write window's status goes by the listing just made.
        ReaderCoupling.GenLibStatus();
        BuildDialogueLines();
        ShowDialogueIndex();
        if (markInIndex(List1.ListCount()))
            List1.SetListIndex(request.Mark);  // its Click shows the Dialogue
    } else {
        cmdPrint.SetCaption(std::string(read_caption::Merge));
        s.KeyLine = kLibraryKeyLine;
        const bool atMark = markInIndex(TextLibraryOf(s.CurLibrary).LastEntry + 1);
        s.IndexLevel = atMark ? Level::Entries : Level::Sections;
        ShowLibraryIndex(s.CurLibrary);
        if (atMark)
            List1.SetListIndex(request.Mark);  // its Click shows the entry
    }
    request.Open = OpenRequest::None;

    // Closed while a box held this opening (the Write window was restored
    // meanwhile), the window stays closed.
    if (ReaderCoupling.ReaderState != Reader::Open)
        return;
    form.SetWindowState(WindowState::Normal);
    form.BringToFront();
    txtCursor.SetFocus();
}

void ReadWindow::CycleFontSize()
{
    std::int16_t& size = Settings.ReaderFontSize;
    if (size >= 1 && size <= ReadTextSizes)
        size = static_cast<std::int16_t>(size % ReadTextSizes + 1);
    OpenLibrary();
}

void ReadWindow::MarkExitClick()
{
    hover.EndHint();
    // The Dialogue Library's mark is its position already.
    const std::int16_t position = CurrentPosition();
    if (position >= 0) {
        LibraryRequest request = RequestOf(s.CurLibrary);
        request.Open = OpenRequest::AtMark;
        request.Mark = position;
    }
    form.Unload();
}

void ReadWindow::CloseReader()
{
    // Only a close of the open window writes the state file. The program's
    // end and the Library Options' Clean ask the window to close whether it
    // is open or not; when it is not, the file already holds what the last
    // close wrote (or what an earlier run left), and the flags in memory,
    // all None since that close, would forget every mark.
    if (ReaderCoupling.ReaderState != Reader::Closed)
        WriteMarks();
    ReaderCoupling.ReaderLibrary = LibraryId::None;
    form.Hide();
    ReaderCoupling.ReaderState = Reader::Closed;
    for (LibraryId library : kLibraries)
        RequestOf(library).Open = OpenRequest::None;
    // The Write window raises its library panels and comes back when it is
    // minimised; its resize finds the Read window closed already.
    ReaderCoupling.ReturnFromReader();
}

}  // namespace kvr
