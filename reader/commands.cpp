// The commands that act on what the Read window shows: Print and File hand
// the Dialogue on show to the printer and the text editor, Delete removes it
// from the Dialogue Library, and Merge (Print's panel in a built-in library)
// joins the topics of the section shown into one text.
#include "core/dialogue_library/dialogue_library.h"
#include "core/export/export.h"
#include "core/ui/printing.h"
#include "core/ui/window_parts.h"
#include "libraries/libraries.h"
#include "platform/base/cp1252.h"
#include "platform/base/errors.h"
#include "platform/base/msgbox.h"
#include "platform/qt/app.h"
#include "reader/captions.h"
#include "reader/read_window.h"

#include <exception>
#include <string>

namespace kvr {
namespace {

const char* MergeMarker(LibraryId library)
{
    return library == LibraryId::Information ? " -- Merged Section -- " : " -- Merged Essay -- ";
}

// The length the merged text of the section at entry section may reach: the
// headings as stored and the texts without padding of the entries after it,
// up to and with the entry that opens the next section, or to the library's
// last entry.
long MergeLength(const TextLibrary& library, int section)
{
    long sum = 0;
    for (int k = section + 1; k <= library.LastEntry; ++k) {
        const auto entry = static_cast<std::size_t>(k);
        sum += static_cast<long>(WithoutPadding(library.EntryText[entry]).size() + library.EntryHead[entry].size());
        if (library.EntryKind[entry] == HeadingKind::Section)
            break;
    }
    return sum;
}

// The topics of the section at entry section, each its title line, a blank
// line, its text and one more line end.
std::string MergedText(const TextLibrary& library, int section)
{
    std::string text;
    for (int k = section + 1; k <= library.LastEntry; ++k) {
        if (library.EntryKind[static_cast<std::size_t>(k)] == HeadingKind::Section)
            break;
        text += EntryShownText(library, k) + "\r\n";
    }
    return text;
}

}  // namespace

void ReadWindow::PrintClick()
{
    hover.EndHint();
    SetHourglass(true);
    SetPanelEnabled(cmdPrint, false);
    DoEvents();
    if (cmdPrint.Caption() == read_caption::Print)
        PrintShownDialogue();
    else
        MergeSection();
}

// The Dialogue on show, without the empty lines that open its text, dated
// by its own date.
void ReadWindow::PrintShownDialogue()
{
    const ShownDialogueTexts& shown = s.ShownDialogue;
    PrintDialogue(shown.DialogueDate, shown.InspirationText,
                  shown.DialogueText.size() > 4 ? shown.DialogueText.substr(4) : std::string(), "Corvane Dialogue");
    SetPanelEnabled(cmdPrint, true);
    SetHourglass(false);
}

// The merged view of the section shown; a section too long for it is
// refused before its text is built. Merge stays disabled after a refusal
// until the view changes.
void ReadWindow::MergeSection()
{
    const std::string kept = txtSpin.Text();
    const TextLibrary& library = TextLibraryOf(s.CurLibrary);
    if (s.ListPos < 0 || s.ListPos > library.LastEntry) {
        SetHourglass(false);
        return;
    }
    form.SetCaption(s.LibraryTitle + MergeMarker(s.CurLibrary) +
                    TrimBlanks(library.EntryHead[static_cast<std::size_t>(s.ListPos)]));
    s.ShownText.clear();
    if (MergeLength(library, s.ListPos) > MergeLimit) {
        RefuseMerge();
        return;
    }
    txtSpin.SetText("Merging Essay . . .");
    DoEvents();
    s.ShownText = MergedText(library, s.ListPos);
    try {
        txtSpin.SetText(s.ShownText);
        txtSpin.SetBackColor(read_color::ContentGround);
        SetViewState(ViewState::MergedSection);
        ApplyWindowMode(WindowMode::Expanded);
        txtSpin.SetFocus();
    } catch (const std::exception&) {
        RefuseMerge();
        txtSpin.SetText(kept);
        return;
    }
    SetHourglass(false);
}

void ReadWindow::RefuseMerge()
{
    SetHourglass(false);
    MsgBox("This Essay is too long to be merged.", Mb::OkOnly | Mb::Information, "Cannot Merge");
}

// The Dialogue on show goes to the text editor under its own date, which
// stays as it is.
void ReadWindow::FileClick()
{
    hover.EndHint();
    const ShownDialogueTexts& shown = s.ShownDialogue;
    ExportToNotepad(shown.DialogueDate,
                    "Inspiration\r\n\r\n" + shown.InspirationText + "\r\n\r\nDialogue" + shown.DialogueText);
}

// The Dialogue on show leaves the library, both its files; the index comes
// back without it and the Write window's status follows (OpenLibrary lists
// the library anew). A pair that cannot
// be deleted whole stays whole and on show; one whose "dlg/" file was
// missing has left the library all the same, and the index and the status
// follow that too.
void ReadWindow::DeleteClick()
{
    hover.EndHint();
    if (MsgBox("Are you certain you want to delete this Dialogue?", Mb::YesNoCancel | Mb::Critical | Mb::DefaultButton2,
               "Delete Dialogue") != Mb::Yes)
        return;
    PairDeletion deleted;
    try {
        DeleteDialoguePair(s.ShownDialogue.Name, deleted);
        OpenLibrary();
    } catch (const std::exception& e) {
        MsgBox("Error " + std::to_string(ErrorNumber(e)) +
                   " attempting to delete the file from the Dialogue Library. Because the Library has become "
                   "corrupted, it is necessary for you to repair it. Open the 'User's Manual' from the Corvane "
                   "Ismerel program group and review the section, 'Repairing the Dialogue Library'.",
               Mb::OkOnly | Mb::Exclamation, "Dialogue Library Corrupted");
        if (deleted.LeftLibrary)
            OpenLibrary();
    }
}

}  // namespace kvr
