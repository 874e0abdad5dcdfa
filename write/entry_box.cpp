// The Entry box: the frame the user cannot touch (a Tab and the opening
// mark), the length against the method's limits with the Text Status box
// (which the idea list shares), and Enter, which moves the dialogue cycle on.
#include "core/program.h"
#include "core/reader_coupling.h"
#include "core/ui/window_parts.h"
#include "platform/base/msgbox.h"
#include "write/captions.h"
#include "write/entry_text.h"
#include "write/write_colors.h"
#include "write/write_window.h"

namespace kvr {
namespace {

// Carets: 2 is just after the opening mark.
constexpr int kEntryStart = 2;

// Whether a word begins after from and before to: a character other than a
// blank that follows a blank.
bool WordStartsBetween(const std::string& text, int from, int to)
{
    auto blank = [&](int i) { return text[static_cast<std::size_t>(i)] == ' '; };
    for (int i = from + 1; i < to; ++i)
        if (blank(i - 1) && !blank(i))
            return true;
    return false;
}

// What the Text Status says while an entry or a Comment is typed, by method.
LengthInstructions EntryInstructions(Method method)
{
    const std::string over = "Over the maximum text limit. Delete words until this display status changes. Or "
                             "click 'Rewrite' to erase the text.";
    const std::string nearEnd = " more words. Press 'Enter' when ready.";
    switch (method) {
    case Method::Supposition:
        return {"Type to reach the minimum number of words. Then press 'Enter' when your supposition question is "
                "ready.",
                "Ready to enter your supposition question. Continue typing, or press 'Enter' to advance.", nearEnd,
                over};
    case Method::Notation:
        return {"Type to reach the minimum number of words. Then press 'Enter' when your comment is ready.",
                "Ready to enter your comment. Continue typing, or press 'Enter' to advance.", nearEnd, over};
    default:
        return {"Type to reach the minimum number of words. Then press 'Enter' when your question or statement is "
                "ready.",
                "Ready to enter your question or statement. Continue typing, or press 'Enter' to advance the cycle "
                "of conversation.",
                nearEnd, over};
    }
}

}  // namespace

void WriteWindow::EntryKeyDown(Key& keyCode, ShiftKey shift)
{
    if (s.CurMethod == Method::Idle) {
        keyCode = Key::None;
        return;
    }
    if (keyCode == Key::Control || keyCode == Key::Return || !s.EnterAdvances) {
        TypingKeyDown(txtMirror, kEntryStart, keyCode, shift);
        return;
    }
    keyCode = Key::None;
    s.EnterOnlyKey = true;
    txtMirror.SetSelStart(0);
}

// The keys the Entry box and the idea list share: the Ctrl key's reminder,
// and the caret keys, which keep the caret and every edit from start on,
// behind the frame or the prompt. Page Up goes to the start as Home does;
// Ctrl+Left, which Qt would take past the start from the first word, goes
// to the start there too.
void WriteWindow::TypingKeyDown(TextBox& box, int start, Key& keyCode, ShiftKey shift)
{
    if (RefusePastingKey(keyCode, shift))
        return;
    const int caret = box.SelStart();
    const int length = box.TextLength();
    auto moveCaret = [&](int position) {
        keyCode = Key::None;
        box.SetSelStart(position);
    };
    switch (keyCode) {
    case Key::Home:
    case Key::PageUp: moveCaret(start); break;
    case Key::Left:
        if (caret <= start || (Has(shift, ShiftKey::Ctrl) && !WordStartsBetween(box.Text(), start, caret)))
            moveCaret(start);
        break;
    case Key::Back:
        if (caret <= start)
            moveCaret(start);
        break;
    case Key::Delete:
        if (caret < start)
            moveCaret(start);
        break;
    case Key::End: moveCaret(length); break;
    case Key::Down: moveCaret(caret + (length - caret) / 2); break;
    case Key::Up: moveCaret(start + (caret - start) / 2); break;
    default: break;
    }
}

void WriteWindow::EntryKeyPress(int& c)
{
    if (s.EnterOnlyKey) {
        c = 0;
        s.EnterOnlyKey = false;
        MsgBox("Press 'Enter' to continue. Interaction is advanced to the next step by pressing the 'Enter' key. "
               "Interaction is ended when you click 'Cancel' or 'Finish'. The Instruction Box at the bottom of the "
               "window reminds you what to do.",
               Mb::OkOnly | Mb::Information, "Corvane Ismerel Help");
        return;
    }
    if (s.CurMethod == Method::Idle || cmdNew.Caption() == caption::New) {
        c = 0;
        return;
    }
    const int caret = txtMirror.SelStart();
    if (caret <= 1 && c != Typed::Enter) {
        c = 0;
        txtMirror.SetSelStart(txtMirror.TextLength());
        return;
    }
    if (caret < 3 && c == Typed::Backspace) {
        c = 0;
        txtMirror.SetSelStart(kEntryStart);
        return;
    }
    if (c == Typed::Tab)
        c = 0;

    const bool counted = c != 0 && c != Typed::Enter;
    if (counted) {
        const int length = txtMirror.TextLength();
        s.TypedCount = static_cast<std::int16_t>(length - (c == Typed::Backspace ? 5 : 3));
        ShowLengthStatus(c, lblRem, EntryInstructions(s.CurMethod));
    }
    // Only a typed character brings the Direction back: an Enter after a
    // refused Comment at the Dialogue's limit must still see EntryRejected.
    if (counted && txtResponse.BackColor() != color::Working && s.LengthState != Length::AtMaximum) {
        s.EntryRejected = false;
        const bool inspiration = s.CurMethod == Method::Converse && !s.DialogueText.empty();
        txtResponse.SetText(inspiration ? s.InspirationText : s.CurrentDirection);
        txtResponse.SetBackColor(color::Working);
    }
    if (counted)
        hover.ShowInstruction();

    if (c == Typed::Enter) {
        SetPanelEnabled(cmdClear, false);
        lblRem.SetVisible(false);
    } else if (!s.EnterAdvances && !cmdClear.Enabled()) {
        SetPanelEnabled(cmdClear, true);
    }

    if (c != Typed::Enter)
        return;
    c = 0;
    if (!s.EnterAdvances) {
        if (s.CurMethod == Method::Converse || s.CurMethod == Method::Supposition)
            ProcessEntry();
        else if (s.CurMethod == Method::Notation)
            CommitComment();
        KeepDialogue();
        return;
    }
    switch (s.CurMethod) {
    case Method::Converse:
        s.InstructionText = "Type your question or statement. Then press 'Enter' for the Ismerel response.";
        PrepareEntry(Method::Converse);
        break;
    case Method::Supposition:
        s.InstructionText = "Type your question. Click 'Rewrite' to erase the text. Press 'Enter' to continue.";
        PrepareEntry(Method::Supposition);
        break;
    case Method::Notation:
        if (s.EntryRejected) {
            PrepareEntry(Method::Notation);
            s.InstructionText =
                s.DialogueText.empty()
                    ? "Type your comment. Click 'Rewrite' to erase the text. Press 'Enter' to begin the Conversation."
                    : "Type your comment. Click 'Rewrite' to erase the text. Press 'Enter' to restore the "
                      "Conversation.";
        } else {
            MethodClick(Method::Converse);
        }
        break;
    default: break;
    }
    s.InstructionColor = color::Black;
    hover.ShowInstruction();
}

// The Text Status of the entry or idea being typed, from TypedCount against
// the limits: the instruction and its colour, the remainder panel beside the
// box, and LengthState. At the maximum only a Backspace goes through.
void WriteWindow::ShowLengthStatus(int& c, Panel3D& remainder, const LengthInstructions& texts)
{
    if (s.TypedCount < s.EntryMin) {
        s.InstructionText = texts.BelowMinimum;
        s.InstructionColor = color::Purple;
        remainder.SetCaption(std::string(caption::TooShortOrLong));
        remainder.SetVisible(true);
        s.LengthState = Length::BelowMinimum;
    } else if (s.TypedCount < s.EntryWarn) {
        s.InstructionText = texts.Ready;
        s.InstructionColor = color::Black;
        remainder.SetVisible(false);
        s.LengthState = Length::Within;
    } else if (s.TypedCount < s.EntryMax) {
        const int wordsLeft = (s.EntryMax - s.TypedCount) / 6;
        s.InstructionText = "Limit on word count is near. There is space for about " + std::to_string(wordsLeft) +
                            texts.NearLimitEnd;
        s.InstructionColor = color::NearLimit;
        remainder.SetCaption(std::to_string(wordsLeft));
        remainder.SetVisible(true);
        s.LengthState = Length::Within;
    } else {
        s.InstructionText = texts.OverLimit;
        s.InstructionColor = color::OverLimit;
        remainder.SetCaption(std::string(caption::TooShortOrLong));
        remainder.SetVisible(true);
        s.LengthState = Length::AtMaximum;
        if (c != Typed::Backspace)
            c = 0;
    }
}

void WriteWindow::EntryClick()
{
    hover.ShowInstruction();
    Tn.SetEnabled(false);
    ReaderCoupling.HintTicks = 0;
    if (s.EnterAdvances) {
        txtMirror.SetSelStart(0);
        MsgBox("In this part of the cycle, you must press 'Enter' to advance the interaction.\r\n\r\nDuring your text "
               "entry, clicking the text in the Entry Box will erase it, the same as clicking 'Rewrite'. However, "
               "excepting punctuation errors, after you enter text, you cannot erase it by clicking the text "
               "box.\r\n\r\nNote the Instruction Box at the bottom of the window whenever you need to be reminded "
               "how to proceed. Click 'Help' for a tutorial on the Corvane Ismerel features and functions.",
               Mb::OkOnly | Mb::Information, "Corvane Ismerel Help");
        return;
    }
    if (s.CurMethod != Method::Converse && s.CurMethod != Method::Supposition && s.CurMethod != Method::Notation)
        return;
    SetPanelEnabled(cmdClear, false);
    PrepareEntry(s.CurMethod);
    SetInstruction(s.CurMethod == Method::Notation ? "Type your comment again. Then press 'Enter' to continue."
                                                   : "Type your entry again. Then press 'Enter' to continue.",
                   color::Black);
}

}  // namespace kvr
