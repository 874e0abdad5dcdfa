// The idea list of a Supposition: the user answers their own question with
// supposed ideas, one per Enter, each stored with a hidden random weight;
// Select (or the 98th idea) ends the list and AnswerSupposition answers the
// idea of the largest weight, or answers generally.
#include "core/program.h"
#include "core/reader_coupling.h"
#include "engine/exchange.h"
#include "engine/responses.h"
#include "engine/seeds.h"
#include "platform/base/clock.h"
#include "platform/qt/app.h"
#include "write/captions.h"
#include "write/entry_text.h"
#include "write/write_colors.h"
#include "write/write_window.h"

namespace kvr {
namespace {

// What the Text Status says while an idea is typed.
const LengthInstructions kIdeaInstructions{
    "Type to reach the minimum number of letters. Then press 'Enter' when your entry is ready.",
    "Ready to enter your text. Continue typing, or press 'Enter' to advance.",
    " more words. Press 'Enter' to advance.",
    "Over the maximum text limit. Backspace until this display status changes. Or click 'Rewrite' to erase the "
    "text.",
};

}  // namespace

void WriteWindow::ConnectIdeaList()
{
    // The idea list takes its own keys and clicks while it is shown; the Entry box is disabled
    // meanwhile.
    txtAnalyze.KeyDown = [this](Key& keyCode, ShiftKey shift) { IdeaKeyDown(keyCode, shift); };
    txtAnalyze.KeyPress = [this](int& c) { IdeaKeyPress(c); };
    txtAnalyze.Click = [this] { IdeaListClick(); };
    // While the Entry box is enabled, focus that lands on the list is handed back to it, so the
    // list holds focus only during a Supposition's ideas.
    txtAnalyze.GotFocus = [this] {
        if (Program.RunState != Run::Closing && txtMirror.Enabled())
            txtMirror.SetFocus();
    };
    // Focus is pulled back to the list while it is shown and the Entry box is disabled, except
    // when closing or when focus went to another window.
    txtAnalyze.LostFocus = [this] {
        if (Program.RunState != Run::Closing && !txtMirror.Enabled() && txtAnalyze.Visible() &&
            !txtAnalyze.FocusLeftWindow())
            txtAnalyze.SetFocus();
    };
    txtAnalyze.MouseDown = [this](Mouse button, ShiftKey, float, float) { OfferFontSize(button); };
    txtAnalyze.MouseMove = [this](Mouse, ShiftKey, float, float) { hover.EndHint(); };
    // Any selection made by dragging is dropped on release, so typing never replaces a selected
    // span.
    txtAnalyze.MouseUp = [this](Mouse, ShiftKey, float, float) { txtAnalyze.SetSelLength(0); };
    // Ideas are typed, as entries are: no paste.
    txtAnalyze.Paste = [](const std::string&) { return false; };
}

void WriteWindow::IdeaKeyDown(Key& keyCode, ShiftKey shift)
{
    // The shared key guard treats everything before s.IdeaEditStart as read-only.
    TypingKeyDown(txtAnalyze, s.IdeaEditStart, keyCode, shift);
}

void WriteWindow::IdeaKeyPress(int& c)
{
    const int start = s.IdeaEditStart;
    const int caret = txtAnalyze.SelStart();
    // A key other than Enter typed before the editable part is dropped and the caret jumps to the
    // end. For example, with the prompt ending at 120 and the caret at 50, typing 'a' does nothing
    // except move the caret to the end.
    if (caret < start && c != Typed::Enter) {
        c = 0;
        txtAnalyze.SetSelStart(txtAnalyze.TextLength());
        return;
    }
    // Backspace at the start of the editable part would eat the prompt, so it is dropped.
    if (caret <= start && c == Typed::Backspace) {
        c = 0;
        txtAnalyze.SetSelStart(start);
        return;
    }
    if (c == Typed::Tab)
        c = 0;

    if (c != 0 && c != Typed::Enter) {
        const int length = txtAnalyze.TextLength();
        // TypedCount is the length the idea will have after this key. With the text at 130 and the
        // start at 120, a letter gives 11 and Backspace gives 9.
        s.TypedCount = static_cast<std::int16_t>(c == Typed::Backspace ? length - start - 1 : length - start + 1);
        ShowLengthStatus(c, lblRemS, kIdeaInstructions);
        // The Response box goes back to the question unless the text has reached the maximum.
        if (txtResponse.Text() != s.CurrentDirection && s.LengthState != Length::AtMaximum) {
            txtResponse.SetText(s.CurrentDirection);
            txtResponse.SetBackColor(color::Working);
        }
        hover.ShowInstruction();
    }

    // Once the list is closed, every key is swallowed; the status above has still been updated.
    if (s.IdeaPhase == IdeaListPhase::Closed) {
        c = 0;
        return;
    }
    // After a too-long refusal only Backspace gets through, and it lifts the refusal. After a
    // too-short refusal the next key lifts it, but a Backspace is swallowed.
    if (c != Typed::Enter && s.IdeaLengthState == IdeaRefusal::TooLong) {
        if (c == Typed::Backspace)
            s.IdeaLengthState = IdeaRefusal::None;
        else
            c = 0;
    } else if (c != Typed::Enter && s.IdeaLengthState == IdeaRefusal::TooShort) {
        if (c == Typed::Backspace)
            c = 0;
        s.IdeaLengthState = IdeaRefusal::None;
    }

    // Enter disables Rewrite and hides the status. Any other key re-enables Rewrite if needed.
    if (c == Typed::Enter) {
        SetPanelEnabled(cmdClear, false);
        lblRemS.SetVisible(false);
    } else if (!cmdClear.Enabled()) {
        SetPanelEnabled(cmdClear, true);
    }

    // Only Enter in a Supposition goes on. Its character is cleared so the box never receives a
    // line break.
    if (c != Typed::Enter || s.CurMethod != Method::Supposition)
        return;
    c = 0;
    // Enter after a refusal retries the store, which checks the idea again. In the PromptNext
    // phase, Enter only shows the next prompt.
    if (s.IdeaLengthState != IdeaRefusal::None) {
        StoreIdea(s.IdeaCount);
        s.IdeaLengthState = IdeaRefusal::None;
    } else if (s.IdeaPhase == IdeaListPhase::PromptNext) {
        PromptNextIdea(s.IdeaCount);
        return;
    } else {
        StoreIdea(s.IdeaCount);
    }
    // IdeaCount reaches 3 only after two ideas are stored, which is when Select is offered.
    if (s.IdeaCount == 3)
        cmdNew.SetCaption(std::string(caption::Select));
}

void WriteWindow::PromptNextIdea(std::int16_t n)
{
    s.IdeaPhase = IdeaListPhase::Typing;
    // For n = 2 the prompt reads "Entry 2 >> " after a blank line. The edit start is its full
    // length, so only text after it counts as the idea.
    const std::string text = s.IdeaListText + "\r\n\r\nEntry " + std::to_string(n) + " >> ";
    txtAnalyze.SetText(text);
    txtAnalyze.SetSelStart(static_cast<int>(text.size()));
    s.IdeaEditStart = static_cast<std::int16_t>(text.size());
    lblRemS.SetCaption(std::string(caption::TooShortOrLong));
    lblRemS.SetVisible(true);
    // Ideas[0] keeps the text as prompted. IdeaListClick compares with it and restores it.
    s.Ideas[0] = text;
    SetInstruction(s.IdeaCount < 3 ? "Type your supposed answer. Click 'Rewrite' to erase the text and begin again. "
                                     "Press 'Enter' to advance."
                                   : "Type your supposed answer. Or click 'Select' to choose the supposed answer "
                                     "from the list.",
                   color::Black);
}

// The idea typed after the prompt. A letter of any alphabet ends an idea as
// typed; only a final punctuation mark gives way to the full stop.
void WriteWindow::StoreIdea(std::int16_t& n)
{
    const std::string text = txtAnalyze.Text();
    // Nothing is stored unless a prompt is in place and the text still reaches its end.
    if (s.IdeaPhase != IdeaListPhase::Typing || s.IdeaEditStart <= 0 ||
        text.size() < static_cast<std::size_t>(s.IdeaEditStart))
        return;
    // For example, "maybe rain?" becomes "Maybe rain". The list then shows it with a full stop
    // inside the marks.
    std::string idea = TrimBlanks(text.substr(static_cast<std::size_t>(s.IdeaEditStart)));
    if (!idea.empty()) {
        idea[0] = UpperCaseChar(idea[0]);
        if (!IsLetterOrDigit(idea.back()))
            idea.pop_back();
    }
    // A refused idea leaves the list in Typing with the text as typed, so Backspace or Rewrite can
    // mend it.
    ShowIdeaLengthError(idea);
    if (s.IdeaLengthState != IdeaRefusal::None)
        return;
    // n is s.IdeaCount, so the idea's number, its index and its weight slot agree.
    s.Ideas[static_cast<std::size_t>(n)] = idea;

    s.IdeaListText += "\r\n\tEntry " + std::to_string(n) + ": " + OpeningMark + idea + "." + ClosingMark;
    txtAnalyze.SetText(s.IdeaListText);
    // The generator is reseeded from the clock before each draw. Truncating Rnd() * 1000 and
    // adding one gives the weight: a draw of 0.4567 gives 457.
    Randomize(SecondsSinceMidnight());
    s.IdeaWeight[static_cast<std::size_t>(s.IdeaCount)] = static_cast<std::int16_t>(static_cast<int>(Rnd() * 1000) + 1);
    // LastIdea is the index of the newest idea; IdeaCount then becomes the next idea's number.
    s.LastIdea = s.IdeaCount;
    ++s.IdeaCount;
    // Past s.MaxIdeas the list is ended through NewClick, with no further prompt.
    if (s.IdeaCount > s.MaxIdeas) {
        NewClick();
        return;
    }
    s.IdeaPhase = IdeaListPhase::PromptNext;
    PromptNextIdea(s.IdeaCount);
}

void WriteWindow::ShowIdeaLengthError(const std::string& idea)
{
    // An empty idea is always too short, whatever the typing status said. Otherwise the Length
    // state left by the last key decides.
    s.IdeaLengthState = IdeaRefusal::None;
    if (idea.empty())
        s.LengthState = Length::BelowMinimum;
    if (s.LengthState != Length::BelowMinimum && s.LengthState != Length::AtMaximum)
        return;
    s.IdeaLengthState = s.LengthState == Length::BelowMinimum ? IdeaRefusal::TooShort : IdeaRefusal::TooLong;
    ShowLengthCorrection(s.LengthState == Length::BelowMinimum);
    lblRemS.SetVisible(true);
    SetPanelEnabled(cmdClear, true);
}

// A click in the list, or Rewrite while the list is shown: the idea being
// typed is erased.
void WriteWindow::IdeaListClick()
{
    const std::string text = txtAnalyze.Text();
    // When only the prompt is present, or Rewrite is disabled, there is nothing to erase and the
    // caret just goes to the end.
    if (text == s.Ideas[0] || !cmdClear.Enabled()) {
        txtAnalyze.SetSelStart(static_cast<int>(text.size()));
        return;
    }
    SetPanelEnabled(cmdClear, false);
    lblRemS.SetCaption(std::string(caption::TooShortOrLong));
    lblRemS.SetVisible(true);
    s.IdeaLengthState = IdeaRefusal::None;
    txtResponse.SetText(s.CurrentDirection);
    txtResponse.SetBackColor(color::Working);
    SetInstruction("Type your entry again. Then press 'Enter' to continue.", color::Black);
    // The prompt snapshot has the same length as before, so s.IdeaEditStart stays valid.
    txtAnalyze.SetText(s.Ideas[0]);
    txtAnalyze.SetSelStart(static_cast<int>(s.Ideas[0].size()));
}

// By weight, largest first; among equal weights the later idea first.
void WriteWindow::RankIdeas()
{
    // Selection works on a copy, so the stored weights stay for later use. Each round takes the
    // largest remaining weight and zeroes it. Because stored weights are at least 1, each rank
    // gets an idea not yet chosen. For weights 300, 700, 300 at 1 to 3, the ranks are 2, 3, 1.
    auto weight = s.IdeaWeight;
    for (int rank = 1; rank <= s.LastIdea; ++rank) {
        std::int16_t best = 0;
        std::int16_t chosen = 0;
        for (std::int16_t k = 1; k <= s.LastIdea; ++k)
            if (weight[static_cast<std::size_t>(k)] >= best) {
                best = weight[static_cast<std::size_t>(k)];
                chosen = k;
            }
        s.IdeaRank[static_cast<std::size_t>(rank)] = chosen;
        weight[static_cast<std::size_t>(chosen)] = 0;
    }
}

// The Supposition question accepted for ideas: the idea list opens and its
// first Enter prompts for idea 1.
void WriteWindow::OpenIdeaList()
{
    // The question's first typed character is upper-cased, and the result becomes both the current
    // entry and the Supposition question.
    std::string question = txtMirror.Text();
    CapitaliseEntry(question);
    s.CurEntry = question;
    s.SuppositionQuestion = question;
    txtMirror.SetText(question);
    s.CurrentDirection = "Question\r\n" + s.SuppositionQuestion;
    txtResponse.SetText(s.CurrentDirection);
    txtResponse.SetBackColor(color::Working);
    s.IdeaPhase = IdeaListPhase::PromptNext;
    SetEntryLimits(EntryKind::Idea);
    // With the edit start at 0, StoreIdea refuses until a prompt is in place.
    s.IdeaCount = 1;
    s.IdeaEditStart = 0;
    s.SuppositionResponse.clear();
    txtMirror.SetEnabled(false);
    txtAnalyze.SetEnabled(true);
    txtAnalyze.SetVisible(true);
    txtAnalyze.SetFocus();
    s.IdeaListText =
        "Enter Your List of Ideas\r\n\tEnter the ideas you suppose might answer your question. Include all and only "
        "the important possibilities. Make each idea different, positive or negative as appropriate. Press 'Enter' "
        "after each supposition. When your list is complete with two or more ideas, click 'Select'. To cancel, "
        "click another Method.\r\n";
    txtAnalyze.SetText(s.IdeaListText);
    // In a Supposition with no refusal pending, this synthetic Enter meets the PromptNext phase
    // and shows the prompt for idea 1.
    int enter = Typed::Enter;
    IdeaKeyPress(enter);
}

// An answer that failed: the list of ideas as it was, waiting for Select.
void WriteWindow::ReopenIdeaList()
{
    // Ideas, weights and counts are untouched, so Select can compose again from the same list.
    txtMirror.SetEnabled(false);
    txtAnalyze.SetEnabled(true);
    txtAnalyze.SetVisible(true);
    txtAnalyze.SetFocus();
    txtResponse.SetText(s.CurrentDirection);
    txtResponse.SetBackColor(color::Working);
}

// select: the list of ideas is answered; else the Supposition question that
// ProcessEntry declined (which goes on to show its own pair).
void WriteWindow::AnswerSupposition(bool select)
{
    // Whether the answer follows the chosen idea, and the answer itself.
    bool followsIdea = false;
    std::string answer;
    if (select) {
        txtAnalyze.SetEnabled(false);
        txtAnalyze.SetVisible(false);
        lblRemS.SetVisible(false);
        // The Entry box takes the keys again: the next Enter begins the
        // next entry.
        txtMirror.SetEnabled(true);
        txtMirror.SetSelStart(0);
        txtMirror.SetFocus();
        txtResponse.SetText(ProcessingText);
        // DoEvents lets "Processing" paint before the composing work.
        DoEvents();
        try {
            RollChance(25);
            // Exchange.ChanceFlag, as set by RollChance, decides whether the answer names the
            // top-ranked idea.
            followsIdea = Exchange.ChanceFlag;
            if (followsIdea)
                RankIdeas();
            GenIdeaResponse(followsIdea);
            answer = Exchange.IdeaResponseText;
        } catch (const std::exception& e) {
            // On failure the list comes back and the method state is left as it was.
            ReopenIdeaList();
            ReportFailure("Response Error", "The Ismerel could not compose a response", e,
                          "Your question and your ideas are kept. Click 'Select' to try again.");
            return;
        }
    } else {
        // ProcessEntry's roll declined the idea list: an Indirect Response.
        GenIndirectResponse(Exchange.EntryType);
        answer = Exchange.ResponseText;
        SetEntryType(EntryCategory::None);
    }
    if (followsIdea) {
        s.SuppositionResponse = std::string("\tYour idea ") + OpeningMark +
                                s.Ideas[static_cast<std::size_t>(s.IdeaRank[1])] + "." + ClosingMark + " " + answer;
    } else {
        // The general answer loses its first two characters and its blanks, then gets a leading
        // Tab.
        s.SuppositionResponse = "\t" + ResponseBody(answer);
        SetEntryType(EntryCategory::None);
    }
    // Counts are reset so the next Supposition starts a fresh list. The Dialogue text from before
    // this pair is kept.
    s.IdeaCount = 0;
    s.LastIdea = 0;
    s.DialogueTextBefore = s.DialogueText;
    s.PairBlock = "\r\n\r\n" + s.SuppositionQuestion + "\r\n" + s.SuppositionResponse;
    for (Panel3D* p : {&cmdDisplay, &cmdNotate, &cmdRemove})
        SetPanelEnabled(*p, true);
    // OfferPair sets s.PairState. Only an Added pair enters the Dialogue and counts as a cycle.
    OfferPair(Exchange.EntryType != EntryCategory::None);
    if (s.PairState == Pair::Added) {
        s.DialogueText += s.PairBlock;
        ++s.CycleCount;
    }
    PlaceAnswerBoxes();
    txtResponse.SetText(s.SuppositionResponse);
    ShowDialogueBox();
    hover.ShowInstruction();
    cmdNew.SetCaption(std::string(caption::Finish));
    // The window returns to Converse with Finish on the New panel, and only the first method panel
    // inset.
    s.CurMethod = Method::Converse;
    s.CaptionPhase = "Conversation";
    UpdateCaption();
    SetMethodBevels(Bevel::Inset, Bevel::Raised, Bevel::Raised);
}

}  // namespace kvr
