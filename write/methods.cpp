// The three method panels (Converse, Suppose, Comment), StartMethod, which
// lays the window out for a method, and CommitComment, which puts a typed
// Comment into the Dialogue.
#include "core/display/display.h"
#include "core/reader_coupling.h"
#include "platform/base/msgbox.h"
#include "write/captions.h"
#include "write/entry_text.h"
#include "write/write_colors.h"
#include "write/write_window.h"

namespace kvr {

void WriteWindow::MethodClick(Method method)
{
    // A caption of New marks a finished Dialogue, so a method click only shows this help and
    // changes no state or bevel.
    if (cmdNew.Caption() == caption::New) {
        MsgBox("To reset and append the finished Dialogue, click 'Continue'.\r\n\r\nClick 'New' to erase the finished "
               "Dialogue and begin another. If you close the program without clicking 'New', the finished Dialogue "
               "will be saved, then displayed when you next open the program.",
               Mb::OkOnly | Mb::Information, "Corvane Ismerel Help");
        return;
    }
    hover.EndHint();
    StartMethod(method);
    // Supposition sets no bevels here; it keeps the ones MethodMouseDown gave it when the button
    // went down.
    if (method == Method::Converse)
        SetMethodBevels(Bevel::Inset, Bevel::Raised, Bevel::Raised);
    else if (method == Method::Notation)
        SetMethodBevels(Bevel::Raised, Bevel::Raised, Bevel::Inset);
}

void WriteWindow::MethodMouseDown(Method method)
{
    if (cmdNew.Caption() == caption::New)
        return;
    // One panel goes inset for the three running methods, and any other value such as Idle or
    // Loading raises all three.
    SetMethodBevels(method == Method::Converse ? Bevel::Inset : Bevel::Raised,
                    method == Method::Supposition ? Bevel::Inset : Bevel::Raised,
                    method == Method::Notation ? Bevel::Inset : Bevel::Raised);
}

void WriteWindow::StartMethod(Method method)
{
    // These resets give a new Supposition an empty idea list. Ideas has 100 slots, with slot 0
    // keeping the list snapshot, so a cap of 98 keeps indices well inside the array.
    s.IdeaPhase = IdeaListPhase::Closed;
    s.EnterAdvances = true;
    s.IdeaCount = 0;
    // A refused idea of a Supposition left behind does not reach the next.
    s.IdeaLengthState = IdeaRefusal::None;
    ClearEntryType();
    s.EntryRejected = false;
    s.MaxIdeas = 98;

    SetPanelEnabled(cmdSave, false);
    SetPanelEnabled(cmdClear, false);
    // Remove reads Edit and stays disabled until a pair or comment is added. CommitComment turns
    // it back to Remove and enables it.
    cmdRemove.SetCaption(std::string(caption::Edit));
    SetPanelEnabled(cmdRemove, false);
    SetPanelEnabled(cmdNew, true);

    s.FullView = false;
    PlaceBoxes(BoxLayout::DialogueBox);

    txtAnalyze.SetEnabled(false);
    txtAnalyze.SetVisible(false);
    txtMirror.SetText("");
    txtMirror.SetEnabled(true);
    txtMirror.SetFocus();

    cmdDisplay.SetCaption(std::string(caption::Display));
    for (Control* c : std::initializer_list<Control*>{&cmdClear, &cmdRemove, &cmdDisplay, &cmdNew, &cmdPrint, &cmdSave})
        c->SetVisible(true);
    lblRem.SetVisible(false);
    lblRemS.SetVisible(false);
    PlaceTypingBoxes();

    // A running method blocks the Read window's library refresh, which the load lets through only
    // in Idle without full view.
    s.CurMethod = method;
    switch (method) {
    case Method::Converse:
        s.CaptionPhase = "Conversation";
        UpdateCaption();
        PrepareEntry(Method::Converse);
        s.InstructionText = "Type your question or statement. Click 'Rewrite' to erase the text. Press 'Enter' for "
                            "the Ismerel response.";
        // Converse is the only method that enables Notate. Its New caption depends on the
        // Dialogue: Cancel while it is empty, Finish once it holds text.
        cmdNew.SetCaption(std::string(s.DialogueText.empty() ? caption::Cancel : caption::Finish));
        SetPanelEnabled(cmdNotate, true);
        break;
    case Method::Supposition:
        s.CaptionPhase = "Supposition";
        UpdateCaption();
        PrepareEntry(Method::Supposition);
        s.InstructionText = "Type your question. Click 'Rewrite' to erase the text. Press 'Enter' to continue.";
        cmdNew.SetCaption(std::string(caption::Cancel));
        break;
    case Method::Notation:
        s.CaptionPhase = "Notation";
        UpdateCaption();
        PrepareEntry(Method::Notation);
        s.InstructionText =
            s.DialogueText.empty()
                ? "Type your comment. Click 'Rewrite' to erase the text. Press 'Enter' to begin the Conversation."
                : "Type your comment. Click 'Rewrite' to erase the text. Press 'Enter' to restore the Conversation.";
        cmdNew.SetCaption(std::string(caption::Cancel));
        break;
    // For Idle or Loading, the caption and instruction text stay as they were, yet the instruction
    // is still shown in black.
    default: break;
    }
    s.InstructionColor = color::Black;
    hover.ShowInstruction();
}

void WriteWindow::CommitComment()
{
    s.CurEntry = txtMirror.Text();
    s.EnterAdvances = true;
    // Length is refused before validation, and it leaves EnterAdvances at true.
    if (s.LengthState == Length::BelowMinimum || s.LengthState == Length::AtMaximum) {
        RefuseForLength();
        return;
    }
    ValidateEntry();
    CheckDialogueLength();
    if (IsRefusal(s.EntryVerdict)) {
        // On a refusal the typed text stays in the box, while CurEntry goes back to the last
        // accepted entry.
        s.CurEntry = s.SavedEntryText;
        txtResponse.SetBackColor(color::Correction);
        if (s.EntryVerdict == Verdict::EndsInQuote) {
            txtResponse.SetText(">> Do not add a quotation mark at your sentence end. That is done for you "
                                "automatically. Backspace out the quote, then press 'Enter' to continue.");
            s.InstructionText = "Backspace out the quote, then press 'Enter' to continue.";
            // The quote and punctuation refusals are fixed in place, so Enter is told not to
            // advance. Every other refusal shows DialogueFullCorrection and puts the caret at the
            // start.
            s.EnterAdvances = false;
        } else if (s.EntryVerdict == Verdict::NotPunctuated) {
            txtResponse.SetText(
                ">> Your entry is not punctuated. Add your period or question mark, then press 'Enter'.");
            s.InstructionText = "Enter your punctuation, then press 'Enter' to continue.";
            s.EnterAdvances = false;
        } else {
            txtResponse.SetText(DialogueFullCorrection);
            s.InstructionText = "Press 'Enter' to begin this entry again.";
            txtMirror.SetSelStart(0);
        }
        s.InstructionColor = color::Black;
        hover.ShowInstruction();
        s.EntryRejected = true;
        return;
    }

    s.EntryRejected = false;
    s.CurEntry = txtMirror.Text();
    s.SavedEntryText = s.CurEntry;
    CapitaliseEntry(s.CurEntry);
    // The first two characters of the capitalised entry are dropped. For example, "xyabc" keeps
    // "abc", and an entry of two characters or fewer becomes empty.
    s.CurEntry = s.CurEntry.size() > 2 ? s.CurEntry.substr(2) : std::string();
    s.CommentText = std::string("\t") + OpeningMark + s.CurEntry + ClosingMark;

    // DialogueTextBefore holds the Dialogue as it was, and PairBlock holds exactly the text
    // appended to it.
    s.DialogueTextBefore = s.DialogueText;
    s.PairBlock = "\r\n\r\n" + s.CommentText;
    s.DialogueText += s.PairBlock;

    txtMirror.SetText(s.CommentText);
    txtResponse.SetText("Comment\r\n" + s.CommentText);
    txtResponse.SetBackColor(color::Added);
    PlaceAnswerBoxes();
    ShowDialogueBox();

    SetPanelEnabled(cmdDisplay, true);
    SetPanelEnabled(cmdRemove, true);
    cmdRemove.SetCaption(std::string(caption::Remove));
    // The comment counts as one cycle. Pair::Added is set together with the Remove caption.
    ++s.CycleCount;
    s.PairState = Pair::Added;
    SetInstruction("Text was added into the Dialogue. Click 'Remove' to erase it. Press 'Enter' to continue. Or "
                   "click 'Finish'.",
                   color::Black);
    cmdNew.SetCaption(std::string(caption::Finish));

    // After a comment the window always returns to Converse, with Notate enabled and Converse
    // inset.
    s.CurMethod = Method::Converse;
    s.CaptionPhase = "Conversation";
    UpdateCaption();
    SetPanelEnabled(cmdNotate, true);
    SetMethodBevels(Bevel::Inset, Bevel::Raised, Bevel::Raised);
}

}  // namespace kvr
