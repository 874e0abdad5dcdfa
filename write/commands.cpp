// The lower command panels: Rewrite; Remove, Keep and Continue; Save; the
// full view (Display and Write) and File; Print; and the New panel's
// Finish, New, Cancel and Select.
#include "core/dialogue_library/dialogue_library.h"
#include "core/export/export.h"
#include "core/reader_coupling.h"
#include "core/settings/settings.h"
#include "core/ui/printing.h"
#include "engine/exchange.h"
#include "platform/base/msgbox.h"
#include "platform/qt/app.h"
#include "write/captions.h"
#include "write/write_colors.h"
#include "write/write_window.h"

namespace kvr {
namespace {

// The page estimate that leads the full view's instruction.
std::string PageEstimate(std::int16_t pages)
{
    // Zero comes from OpenFullView, which gives 0 for four or fewer cycles.
    if (pages == 0)
        return "Your Dialogue is less than 1 page long. ";
    if (pages == 1)
        return "Your Dialogue is about 1 page long. ";
    return "Your Dialogue is about " + std::to_string(pages) + " pages long. ";
}

}  // namespace

void WriteWindow::RewriteClick()
{
    hover.EndHint();
    // The idea list, when it shows, takes the Rewrite; otherwise the entry does.
    if (txtAnalyze.Visible())
        IdeaListClick();
    else
        EntryClick();
}

void WriteWindow::RemoveClick()
{
    hover.EndHint();
    // Continue is the caption of a finished or resumed Dialogue. It takes the Dialogue back into
    // Converse, turns Print and Save off, and the keep that follows writes the files, since the
    // method is no longer Idle.
    if (cmdRemove.Caption() == caption::Continue) {
        s.FullView = false;
        for (Panel3D* p : {&cmdConverse, &cmdSuppose, &cmdNotate})
            SetPanelEnabled(*p, true);
        SetPanelEnabled(cmdPrint, false);
        SetPanelEnabled(cmdSave, false);
        cmdNew.SetCaption(std::string(caption::Finish));
        MethodClick(Method::Converse);
        KeepDialogue();
        return;
    }
    // Each click undoes the last one. Remove restores the text before the pair and takes back its
    // cycle, and Keep appends PairBlock again: cycles 3, Remove gives 2, Keep gives 3.
    if (s.PairState == Pair::Added) {
        s.DialogueText = s.DialogueTextBefore;
        --s.CycleCount;
        cmdRemove.SetCaption(std::string(caption::Keep));
        s.PairState = Pair::NotAdded;
        txtResponse.SetBackColor(color::NotAdded);
        SetInstruction("Text was removed from the Dialogue. Click 'Keep' to retain it, before continuing. Press "
                       "'Enter' to continue.",
                       color::Purple);
    } else if (s.PairState == Pair::NotAdded) {
        s.DialogueText += s.PairBlock;
        ++s.CycleCount;
        cmdRemove.SetCaption(std::string(caption::Remove));
        s.PairState = Pair::Added;
        txtResponse.SetBackColor(color::Added);
        SetInstruction("Text was kept in the Dialogue. Click 'Remove' to erase it, before continuing. Press 'Enter' "
                       "to continue.",
                       color::Black);
    }
    // With no cycle there is nothing to display or finish, so the New panel offers Cancel instead.
    const bool content = s.CycleCount > 0;
    SetPanelEnabled(cmdDisplay, content);
    cmdNew.SetCaption(std::string(content ? caption::Finish : caption::Cancel));
    ShowDialogueBox();
    // After every toggle the kept files follow the Dialogue; a Dialogue removed down to nothing
    // may delete them.
    KeepDialogue();
}

// A Save that fails shows why and leaves the Dialogue, its temporary files
// and the Save panel as they were: it never goes on to New.
void WriteWindow::SaveClick()
{
    // Off first, so a second click cannot start a second save; only a failure turns it back on.
    SetPanelEnabled(cmdSave, false);
    SetHourglass(true);
    try {
        SaveToLibrary();
    } catch (const std::exception& e) {
        SetHourglass(false);
        SetPanelEnabled(cmdSave, true);
        ReportFailure("Dialogue Not Saved", "The Dialogue could not be saved into the Dialogue Library", e,
                      "It is kept as it was: you may print or file it, or try 'Save' again.");
        return;
    }
    // The caption is set to New so that NewClick takes its New branch. DialogueSaved is already
    // true, so no save prompt appears.
    cmdNew.SetCaption(std::string(caption::New));
    NewClick();
    SetHourglass(false);
}

void WriteWindow::NewClick()
{
    hover.EndHint();
    // The caption, not a state field, picks the action.
    const std::string panel = cmdNew.Caption();
    if (panel == caption::Finish) {
        FinishDialogue();
    } else if (panel == caption::New) {
        // The prompt appears only for unsaved text outside the Guest Mode; Yes and Cancel both
        // return, leaving the Dialogue for 'Save'.
        if (!s.DialogueText.empty() && !Settings.GuestMode && !s.DialogueSaved) {
            Mb reply = MsgBox(
                "When you click 'Save', your Dialogue is added to the Library, where you may read, print, file, or "
                "delete it anytime. You may also temporarily save the Dialogue and continue it later if you exit the "
                "program without clicking 'New'.\r\n\r\nDo you wish to add your Dialogue to the Library before "
                "beginning another?",
                Mb::YesNoCancel | Mb::Exclamation, "Save Finished Dialogue");
            if (reply != Mb::No)
                return;
        }
        // Temporary files are deleted so the next start does not offer this Dialogue again.
        s.DialogueSaved = false;
        DeleteTempDialogue();
        NewDialogue();
    } else if (panel == caption::Cancel) {
        // A Cancel with text in another method goes back to Converse, leaving the full view first;
        // otherwise it is a fresh start.
        if (!s.DialogueText.empty() && s.CurMethod != Method::Converse) {
            if (s.FullView)
                DisplayClick();
            cmdNew.SetCaption(std::string(caption::Finish));
            MethodClick(Method::Converse);
        } else {
            NewDialogue();
        }
    } else if (panel == caption::Select) {
        // The full view closes before the supposition is answered, and the answer is kept.
        if (s.FullView)
            DisplayClick();
        AnswerSupposition(true);
        KeepDialogue();
    }
}

void WriteWindow::DisplayClick()
{
    hover.EndHint();
    const std::string panel = cmdDisplay.Caption();
    if (panel == caption::File)
        FileDialogue();
    else if (panel == caption::Display)
        OpenFullView();
    else if (panel == caption::Write)
        CloseFullView();
}

// The Dialogue as the full view shows it goes to the text editor. It is
// built from the Dialogue itself, not read from the box, so that nothing
// another window put into the box since goes out in its place.
void WriteWindow::FileDialogue()
{
    ExportToNotepad(DialogueLibrary.DialogueDate, FullViewText());
}

void WriteWindow::OpenFullView()
{
    // The box text is read before ShowFullView replaces it; EndFullView puts it back.
    s.DialogueBoxText = txtSaved.Text();
    auto& m = s.FullViewMemo;
    // State the full view overrides, held so CloseFullView can restore it: only a full view opened
    // here leaves a memo to restore.
    m.EntryStatusShown = lblRem.Visible();
    m.IdeaStatusShown = lblRemS.Visible();
    m.IdeaListShown = txtAnalyze.Visible();
    m.EntryEnabled = txtMirror.Enabled();
    m.RemoveEnabled = cmdRemove.Enabled();
    m.RemoveStyle = cmdRemove.TextStyle();
    m.NewEnabled = cmdNew.Enabled();
    m.NewStyle = cmdNew.TextStyle();

    lblRem.SetVisible(false);
    lblRemS.SetVisible(false);
    SetPanelEnabled(cmdRemove, false);
    SetPanelEnabled(cmdNew, false);
    txtAnalyze.SetVisible(false);
    txtMirror.SetEnabled(true);
    txtMirror.SetFocus();
    ShowFullView();

    // Held for CloseFullView, which sets the instruction back.
    s.SavedInstructionText = s.InstructionText;
    s.SavedInstructionColor = s.InstructionColor;
    // Four cycles or fewer give 0; else (cycles + 2) / 8 + 1 in integers: 5 gives 7 / 8 + 1 = 1,
    // and 14 gives 16 / 8 + 1 = 3.
    s.PageCount = static_cast<std::int16_t>(s.CycleCount <= 4 ? 0 : (s.CycleCount + 2) / 8 + 1);
    SetInstruction(PageEstimate(s.PageCount) +
                       "Click 'Write' or the Dialogue text to restore the display to the interactive mode.",
                   color::Black);
    cmdDisplay.SetCaption(std::string(caption::Write));
}

void WriteWindow::CloseFullView()
{
    const auto& m = s.FullViewMemo;
    lblRem.SetVisible(m.EntryStatusShown);
    lblRemS.SetVisible(m.IdeaStatusShown);
    txtAnalyze.SetVisible(m.IdeaListShown);
    txtMirror.SetEnabled(m.EntryEnabled);
    // Enabled state and text style go back exactly as they were memoized, not through
    // SetPanelEnabled.
    cmdRemove.SetEnabled(m.RemoveEnabled);
    cmdRemove.SetTextStyle(m.RemoveStyle);
    cmdNew.SetEnabled(m.NewEnabled);
    cmdNew.SetTextStyle(m.NewStyle);
    EndFullView();
    if (txtAnalyze.Visible())
        txtAnalyze.SetFocus();
    SetInstruction(s.SavedInstructionText, s.SavedInstructionColor);
    // With a Dialogue the caret goes to its end, after EndFullView set it to the start.
    if (s.CycleCount > 0)
        txtSaved.SetSelStart(static_cast<int>(txtSaved.Text().size()));
}

void WriteWindow::PrintClick()
{
    hover.EndHint();
    SetHourglass(true);
    SetPanelEnabled(cmdPrint, false);
    // Lets the hourglass and the disabled panel paint before the printing holds the thread.
    DoEvents();
    // The first four characters of the Dialogue text are left out; a text of four characters or
    // fewer prints as empty.
    PrintDialogue(Exchange.CurInspiration, s.DialogueText.size() > 4 ? s.DialogueText.substr(4) : std::string(),
                  "Corvane Dialogue");
    SetHourglass(false);
    SetPanelEnabled(cmdPrint, true);
}

}  // namespace kvr
