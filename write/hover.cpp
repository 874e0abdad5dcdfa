// The Write window's hover help: the hints of its command panels, its
// Instruction box, its Response box and its border, over the hover help both
// windows share.
#include "core/dialogue_library/dialogue_library.h"
#include "core/reader_coupling.h"
#include "write/captions.h"
#include "write/write_window.h"

#include <optional>

namespace kvr {
namespace {

const char* const kFunctionKeyLead = "Function key alternates for mouse clicks . . .";

const char* const kFinishHint = "Click 'Finish' to close your Dialogue for saving, printing, or filing. You may reopen "
                                "it by clicking 'Continue'.";

}  // namespace

void WriteWindow::ConnectHoverHelp()
{
    // Every panel's MouseMove calls HoverTextOf at the moment of the move, so the hint follows the
    // present captions, bevels and method instead of a text fixed when the handlers were
    // connected.
    for (Panel3D* p : {&cmdConverse, &cmdSuppose, &cmdNotate, &cmdRetrieve, &cmdKnow, &cmdHelp, &cmdClear, &cmdRemove,
                       &cmdSave, &cmdDisplay, &cmdPrint, &cmdNew})
        p->MouseMove = [this, p](Mouse, ShiftKey, float, float) { hover.HoverOn(*p, HoverTextOf(*p)); };
    // Each Tick of Tn is handed to the shared hover help.
    Tn.Tick = [this] { hover.Tick(); };
    // The note box always hands over the same lead line, with whatever s.FunctionKeyHint holds at
    // that moment.
    txtNote.MouseMove = [this](Mouse, ShiftKey, float, float) { hover.NoteHover(kFunctionKeyLead, s.FunctionKeyHint); };
    // The list is spelled as initializer_list<Control*> so that both pointers convert to one
    // element type for the loop.
    for (Control* border : std::initializer_list<Control*>{&form, &Panel1}) {
        border->MouseMove = [this](Mouse, ShiftKey, float, float) { hover.BorderMove(); };
        // A press on either border passes the form itself, whichever of the two was pressed.
        border->MouseDown = [this](Mouse, ShiftKey, float, float) { hover.BorderDown(form); };
    }
}

// The Response box hints at its clicks while a method waits for typing.
// The Comment method after Enter keeps the hint chosen last; before any was
// chosen there is none, and nothing is queued.
void WriteWindow::ResponseMouseMove()
{
    // In Idle the current hint ends first, whatever the checks below then decide.
    if (s.CurMethod == Method::Idle)
        hover.EndHint();
    // No hint is queued while an entry stands rejected, while no method runs, or in Converse once
    // Enter advances.
    if (s.EntryRejected || !MethodRuns(s.CurMethod) || (s.CurMethod == Method::Converse && s.EnterAdvances))
        return;
    // Converse reaches this point only with EnterAdvances false, so it always takes the direction
    // hint. A Supposition after Enter takes the question hint. Any other method after Enter keeps
    // s.ResponseHoverText as it was.
    if (s.CurMethod == Method::Converse || !s.EnterAdvances)
        s.ResponseHoverText = s.DirectionToggleHint;
    else if (s.CurMethod == Method::Supposition)
        s.ResponseHoverText = s.QuestionToggleHint;
    // Still empty means no hint has been chosen yet in this state, so nothing is queued.
    if (s.ResponseHoverText.empty())
        return;
    // The highlight ends before the new text is queued, so the two do not show together.
    hover.EndHighlight();
    hover.Queue(s.ResponseHoverText);
}

// A method panel's hint: by its bevel, then the New caption. An inset
// panel with neither "Finish" nor "Cancel" on the New panel has none.
std::optional<std::string> WriteWindow::MethodHoverText(const Panel3D& panel, const std::string& raised,
                                                        const std::string& cancel) const
{
    // The caption is read once. The New caption then decides both the inset case and the override
    // below.
    const std::string next = cmdNew.Caption();
    std::optional<std::string> text;
    // A raised panel gets its own hint. An inset one gets the Finish or Cancel hint. An inset one
    // under any other caption gets no hint.
    if (panel.BevelOuter() != Bevel::Inset)
        text = raised;
    else if (next == caption::Finish)
        text = kFinishHint;
    else if (next == caption::Cancel)
        text = cancel;
    // The New caption overrides every case above. For example, a raised Suppose panel while New
    // reads "New" shows the New hint, not its raised text.
    if (next == caption::New)
        text = "Click 'New' to begin another Dialogue.";
    return text;
}

// The text a panel's hover queues for its present state; none keeps the
// text queued before.
std::optional<std::string> WriteWindow::HoverTextOf(const Panel3D& panel) const
{
    // The New caption is needed only by the closing cases, which serve cmdNew and any panel not
    // matched below.
    const std::string next = cmdNew.Caption();
    // Panels are told apart by address, not by caption.
    if (&panel == &cmdConverse)
        return MethodHoverText(panel,
                               "Create entry-response pairs with the Converse method. Ask questions or make "
                               "statements for the Ismerel's response.",
                               "Click 'Cancel' to exit Converse and reset to New Dialogue.");
    if (&panel == &cmdSuppose)
        return MethodHoverText(panel,
                               "Create an entry-response pair with the Suppose method. Ask a question, then "
                               "suppose ideas that might answer it.",
                               "Click 'Cancel' to end your Dialogue. Or click another interactive method.");
    if (&panel == &cmdNotate)
        return MethodHoverText(panel,
                               s.CurMethod == Method::Idle ? "Open your Dialogue with a comment. Write a short "
                                                             "paragraph without creating an Ismerel response."
                                                           : "Add a comment into your Dialogue. Write a short "
                                                             "paragraph without creating an Ismerel response.",
                               "Click 'Cancel' to exit Notation and reset to the Converse method of interaction.");
    // The Help hint depends only on which library the Read window shows.
    if (&panel == &cmdHelp)
        return ReaderCoupling.ReaderLibrary == LibraryId::Information
                   ? "The Information Library is already open. Check your Task Bar. You must close the Read window "
                     "to right-click for Utilities."
                   : "Open the Information Library for instructions and information on the program. Right-click to "
                     "open the Utilities window.";
    // Which Knowledge library is open picks the hint; with neither open, the general Knowledge
    // hint is shown.
    if (&panel == &cmdKnow) {
        if (ReaderCoupling.ReaderLibrary == LibraryId::Knowledge)
            return "The Knowledge Library is open. For the Advanced Knowledge Library, close the Read window and "
                   "right-click 'Know'.";
        if (ReaderCoupling.ReaderLibrary == LibraryId::AdvancedKnowledge)
            return "The Advanced Knowledge Library is open. For the Knowledge Library, close the Read window and "
                   "left-click 'Know'.";
        return "Open the Knowledge Library for suggestions about self-empowerment. Right-click for Advanced "
               "Knowledge.";
    }
    if (&panel == &cmdRetrieve) {
        // The count is read before the checks, but a failed listing takes precedence over it. Only
        // a listing that succeeded states a number: 0 says none, 1 is singular, 5 gives "access
        // your 5 saved Dialogues".
        const int n = DialogueLibrary.DialogueCount;
        if (ReaderCoupling.ReaderLibrary == LibraryId::Dialogue)
            return "The Dialogue Library is already open. You must close the Read window to right-click for Library "
                   "Options.";
        if (DialogueLibrary.ListingFailed)
            return "Open the Dialogue Library. It could not be listed, so the number of saved Dialogues is not known. "
                   "Right-click for Library Options.";
        if (n == 0)
            return "Open the Dialogue Library. You have no saved Dialogues. Right-click for Library Options.";
        if (n == 1)
            return "Open the Dialogue Library to access your 1 saved Dialogue. Right-click for Library Options.";
        return "Open the Dialogue Library to access your " + std::to_string(n) +
               " saved Dialogues. Right-click for Library Options.";
    }
    if (&panel == &cmdClear)
        return "Erase your entry to begin again. You may also click the text to erase it when you are typing.";
    // The Continue caption wins first. Otherwise a pair or comment not yet added is offered to
    // keep, and one already added is offered for removal. Notation words it as a comment.
    if (&panel == &cmdRemove) {
        const bool comment = s.CurMethod == Method::Notation;
        if (cmdRemove.Caption() == caption::Continue)
            return "Open the prior conversation with the saved Dialogue displayed, so it may be continued.";
        if (s.PairState == Pair::NotAdded)
            return comment ? "Keep the current comment in the Dialogue"
                           : "Keep the current entry-response pair in the Dialogue.";
        return comment ? "Remove the current comment from the Dialogue"
                       : "Remove the current entry-response pair from the Dialogue.";
    }
    if (&panel == &cmdSave)
        return "Save your Dialogue into the Library, so you may read, print, or file it there. That will erase the "
               "current Dialogue.";
    // The Display caption names what a click does next: Write resets, File saves, and any other
    // caption enlarges.
    if (&panel == &cmdDisplay) {
        const std::string shown = cmdDisplay.Caption();
        if (shown == caption::Write)
            return "Reset the display to the interactive mode. You may also click the Dialogue text.";
        if (shown == caption::File)
            return "Save the displayed Dialogue as a text file in Notepad.";
        return "Display the Dialogue full screen. You may also click the text. Click again to reset the display to "
               "the interactive mode.";
    }
    if (&panel == &cmdPrint)
        return "Print your Dialogue. If you do not save it, you must print your Dialogue before you click 'New'.";
    // Only cmdNew and any panel not matched above reach these captions. For Cancel, an empty
    // Dialogue text decides between returning to New Dialogue and resetting to Converse.
    if (next == caption::Finish)
        return "Finish your Dialogue and display it full screen. Then you may save, print, file, or erase it.";
    if (next == caption::Cancel)
        return s.DialogueText.empty() ? "Cancel your interaction and return to New Dialogue."
                                      : "Cancel this method of interaction and reset to Converse. Then you may click "
                                        "'Finish' to close your Dialogue.";
    if (next == caption::New)
        return "Erase the Dialogue to begin another. To save it first, click 'Save', or close the program without "
               "clicking 'New'.";
    if (next == caption::Select)
        return "Select the supposed answer to your question from the list you entered. To cancel, click another "
               "method.";
    // A caption outside the four above gives no text, so the hover keeps what it had queued.
    return std::nullopt;
}

}  // namespace kvr
