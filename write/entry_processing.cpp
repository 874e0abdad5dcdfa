// Judging an entry at Enter and answering it: ValidateEntry, the Dialogue's
// length check, ProcessEntry with its Corrections and pairs, and
// PrepareEntry, which opens the next entry and now and then lets the
// Ismerel interject.
#include "core/display/display.h"
#include "engine/classifier.h"
#include "engine/exchange.h"
#include "engine/responses.h"
#include "engine/seeds.h"
#include "platform/base/clock.h"
#include "platform/base/msgbox.h"
#include "platform/qt/app.h"
#include "write/captions.h"
#include "write/entry_text.h"
#include "write/write_colors.h"
#include "write/write_window.h"

#include <algorithm>

namespace kvr {
namespace {

// The Dialogue holds at most this many kept cycles.
constexpr int kMaxCycles = 120;

// The Correction of a refused entry, by verdict and method.
std::string Correction(Verdict verdict, Method method)
{
    // Only UnclearSyntax, UnclearPoint and UnclearMeaning have a separate Supposition wording;
    // every other verdict reads the same for both methods.
    const bool suppose = method == Method::Supposition;
    switch (verdict) {
    case Verdict::EndsInQuote:
        return ">> Do not add a quotation mark at the end of your entry. That is done for you automatically. "
               "Backspace out the quote, then press 'Enter' to continue.";
    case Verdict::NotPunctuated:
        return ">> Your entry is not punctuated. Add your period or question mark, then press 'Enter'.";
    case Verdict::TooFewWords:
        return ">> Insufficient number of words. Add more content to your entry. Press 'Enter' to start again.";
    case Verdict::TooFewMeaningfulWords:
        return ">> Insufficient number of meaningful words. Add complexity to your entry. Press 'Enter' to start "
               "again.";
    case Verdict::UnclearSyntax:
        return suppose ? ">> The syntax of your entry is not clear. Use simple, properly-spelled language that asks "
                         "a Supposition-type question. Press 'Enter' to start again."
                       : ">> The syntax of your entry is not clear. Use simple, properly-spelled language that asks "
                         "a question or makes a statement. Press 'Enter' to start again.";
    case Verdict::UnclearSubject:
        return ">> The subject of your entry is not clear. Keep it simple. Avoid unnecessary language. Break up "
               "complex sentences with a comma. Press 'Enter' to start again.";
    case Verdict::UnclearPoint:
        return suppose ? ">> The point of your entry is not clear. Ask a direct Supposition-type question. Use "
                         "commas to separate phrases. Press 'Enter' to start again."
                       : ">> The point of your entry is not clear. Ask a direct question or make a simple "
                         "statement. Use commas to separate phrases. Press 'Enter' to start again.";
    case Verdict::UnclearMeaning:
        return suppose ? ">> The meaning of your entry is not clear. Ask a direct Supposition-type question. Break "
                         "up complex sentences with a comma. Press 'Enter' to start again."
                       : ">> The meaning of your entry is not clear. Ask a direct question or make a simple "
                         "statement. Break up complex sentences with a comma. Press 'Enter' to start again.";
    case Verdict::DialogueFull: return DialogueFullCorrection;
    case Verdict::SuppositionYesNo:
        return ">> Questions asking for a yes-no-type answer are not valid for Supposition. Press 'Enter' to start "
               "again.";
    case Verdict::SuppositionStatement:
        return ">> Statements are not valid for Supposition. Press 'Enter' to start again.";
    // Valid, and any verdict not listed here, gives an empty Correction.
    default: return {};
    }
}

}  // namespace

// The checks run in order, and the first refusal returns, except NotPunctuated: it is set without
// returning, so the word-count checks or the question classifier may still replace it.
void WriteWindow::ValidateEntry()
{
    s.EntryVerdict = Verdict::Valid;
    // Cleared first so that a refused entry leaves no category from an earlier entry.
    ClearEntryType();
    const std::string text = TrimBlanks(s.CurEntry);
    const auto length = static_cast<double>(text.size());
    // Words are blanks plus one, so a doubled blank counts as an extra word: "Why is it so?" gives
    // 4.
    const auto words = static_cast<double>(std::count(text.begin(), text.end(), ' ') + 1);
    // An empty text gives '\0', which is not punctuation, so it becomes NotPunctuated.
    const char last = text.empty() ? '\0' : text.back();

    if (last == '"') {
        s.EntryVerdict = Verdict::EndsInQuote;
        return;
    }
    if (last != '.' && last != '?' && last != '!')
        s.EntryVerdict = Verdict::NotPunctuated;
    // A Comment is judged only for the closing quote and its punctuation.
    if (s.CurMethod == Method::Notation)
        return;

    // For example, a trimmed text of 20 characters with 4 words gives (20 - 4 - 3) / 4 = 3.25.
    const double meanLength = (length - words - 3) / words;
    const bool firstCycle = s.CycleCount == 0;
    // The first cycle is stricter. It needs 4 words; later cycles need 3.
    if (words < (firstCycle ? 4 : 3)) {
        s.EntryVerdict = Verdict::TooFewWords;
        return;
    }
    // Five words with a mean of 3.25 are refused on the first cycle (5 < 7 and 3.25 < 3.5) but
    // pass on a later one (3.25 is not under 2.9).
    if (words < (firstCycle ? 7 : 6) && meanLength < (firstCycle ? 3.5 : 2.9)) {
        s.EntryVerdict = Verdict::TooFewMeaningfulWords;
        return;
    }
    // ProcessEntryBody turns this verdict into SuppositionStatement, so it never reaches
    // Correction.
    if (s.CurMethod == Method::Supposition && last != '?') {
        s.EntryVerdict = Verdict::SuppositionNoQuestionMark;
        return;
    }
    // A statement is not classified further, and its verdict stays Valid.
    if (last == '.' || last == '!') {
        SetEntryType(EntryCategory::Statement);
        return;
    }
    // The first two characters, the frame before the caret start of the Entry box, are dropped
    // before trimming.
    std::string question = TrimBlanks(s.CurEntry.size() > 2 ? s.CurEntry.substr(2) : std::string());
    for (std::size_t i = 0; i < question.size(); ++i) {
        char& c = question[i];
        // Each '.', ';' and '!', and every '?' but the last character, becomes a comma, so the
        // classifier sees one question.
        if (c == '.' || c == ';' || c == '!' || (c == '?' && i + 1 < question.size()))
            c = ',';
    }
    const EntryCategory category = ClassifyQuestion(question);
    SetEntryType(category);
    // Only a refusal category changes the verdict, so an earlier NotPunctuated survives a category
    // that is not a refusal.
    if (IsRefusal(category))
        s.EntryVerdict = VerdictOfRefusal(category);
}

// No entry is judged now: EntryType describes none, and an answered entry's
// pair is not added.
void WriteWindow::ClearEntryType()
{
    SetEntryType(EntryCategory::None);
}

// Works by CycleCount, not by calls. Below 60 the notice count resets. From 61 to 99 the brevity
// advice shows only while the count is 0. From 100 to 120 each call raises the count, so a count
// of 1 reaches 6 on the fifth call, which shows the warning and drops it back to 1.
void WriteWindow::CheckDialogueLength()
{
    const int n = s.CycleCount;
    if (n < 60)
        s.LengthNoticeCount = 0;
    // Only above 120, so at exactly 120 one more entry is still judged. This verdict overwrites
    // whatever ValidateEntry set.
    if (n > kMaxCycles) {
        s.EntryVerdict = Verdict::DialogueFull;
        return;
    }
    if (n >= 61 && n <= 99) {
        if (s.LengthNoticeCount == 0)
            MsgBox("So that you may gain the most from them, Dialogues with the Ismerel should be kept relatively "
                   "brief, focused on one topic, and finished when you have revealed something important. That way, "
                   "when you print and review them later, each Dialogue will be clear and illuminating.",
                   Mb::OkOnly | Mb::Information, "Corvane Ismerel Help -- Recommendation Regarding Conversation");
        s.LengthNoticeCount = 1;
    }
    if (n >= 100 && n <= kMaxCycles) {
        ++s.LengthNoticeCount;
        if (s.LengthNoticeCount == 6) {
            // At n = 100 this reads 20 cycles.
            MsgBox("The length of your Dialogue is nearing the system limit. You have approximately " +
                       std::to_string(kMaxCycles - n) + " cycles of interaction available.",
                   Mb::OkOnly | Mb::Exclamation, "Corvane Ismerel Help -- Nearing the Dialogue Limit");
            s.LengthNoticeCount = 1;
        }
    }
}

// An entry (or Comment) under the minimum or at the maximum: its Correction,
// and the user edits it.
void WriteWindow::RefuseForLength()
{
    // With EnterAdvances false, the next Enter calls ProcessEntry or CommitComment again on the
    // edited text instead of opening a new entry.
    s.EnterAdvances = false;
    // LengthState here is either BelowMinimum or AtMaximum, so anything not below the minimum gets
    // the too-long wording.
    ShowLengthCorrection(s.LengthState == Length::BelowMinimum);
    lblRem.SetVisible(true);
    SetPanelEnabled(cmdClear, true);
}

// The Correction and instruction of a text too short (or too long) at Enter.
void WriteWindow::ShowLengthCorrection(bool tooShort)
{
    if (tooShort) {
        ShowCorrection(">> Your entry is too short. Add more detail to clarify its meaning until the display status "
                       "to the right no longer shows 'X'. Or click 'Rewrite' or the text to begin again.");
        SetInstruction("Lengthen your entry, or click 'Rewrite' to begin again. Press 'Enter' when 'X' no longer "
                       "shows.",
                       color::Black);
    } else {
        ShowCorrection(">> Your entry is too long. Delete text with the backspace, or arrows and delete key, until "
                       "the display status to the right no longer shows 'X'. Or click the text or 'Rewrite' to "
                       "begin again.");
        SetInstruction("Shorten your entry, or click 'Rewrite' to begin again. Press 'Enter' when 'X' no longer "
                       "shows.",
                       color::Black);
    }
}

void WriteWindow::ShowCorrection(const std::string& correction)
{
    txtResponse.SetText(correction);
    // The Correction colour is what lets EntryKeyPress bring the Direction back on the next typed
    // character, since it tests for a colour other than Working.
    txtResponse.SetBackColor(color::Correction);
}

// An engine failure while an entry is answered: the box with its number,
// and the entry stays as typed, so that Enter tries again; nothing was
// added to the Dialogue.
void WriteWindow::ProcessEntry()
{
    // Kept before the body runs, because the body may change the entry count, the text and the
    // flags before it throws.
    const std::string typed = txtMirror.Text();
    const std::int16_t entries = s.EntryCount;
    const Method method = s.CurMethod;
    try {
        ProcessEntryBody();
    } catch (const std::exception& e) {
        SetHourglass(false);
        s.EntryCount = entries;
        s.CurMethod = method;
        // Enter must retry ProcessEntry rather than open a new entry.
        s.EnterAdvances = false;
        s.EntryRejected = false;
        s.InterjectionPending = false;
        txtMirror.SetText(typed);
        txtMirror.SetSelStart(static_cast<int>(typed.size()));
        txtResponse.SetText(s.CurrentDirection);
        txtResponse.SetBackColor(color::Working);
        ReportFailure("Response Error", "The Ismerel could not compose a response", e,
                      "Your entry and your Dialogue are kept. Press 'Enter' to try again, or click 'Finish'.");
    }
}

void WriteWindow::ProcessEntryBody()
{
    txtResponse.SetText(ProcessingText);
    txtResponse.SetBackColor(color::Working);
    // Lets the Processing text paint before the slower work below.
    DoEvents();

    // PrepareEntry reaches this branch itself through a synthetic Enter, right after
    // GenInterjection. The typed entry is not judged, and the user's next Enter, with
    // EnterAdvances true, opens a fresh entry.
    if (s.InterjectionPending) {
        s.EnterAdvances = true;
        txtResponse.SetText(">> Regarding the conversation. To continue, press 'Enter'.\r\n\t" +
                            ResponseBody(Exchange.ResponseText));
        txtResponse.SetBackColor(color::Interjection);
        SetInstruction("Review the message regarding the conversation. Press 'Enter', then continue typing. Or click "
                       "'Finish'.",
                       color::Black);
        s.InterjectionPending = false;
        return;
    }

    s.CurEntry = txtMirror.Text();
    s.EnterAdvances = true;
    // The length is judged before ValidateEntry, so an entry under the minimum or at the maximum
    // never reaches the word checks.
    if (s.LengthState == Length::BelowMinimum || s.LengthState == Length::AtMaximum) {
        RefuseForLength();
        s.EntryRejected = true;
        return;
    }

    ValidateEntry();
    // Runs after ValidateEntry so that DialogueFull replaces any other verdict.
    CheckDialogueLength();
    if (s.CurMethod == Method::Supposition) {
        if (s.EntryVerdict == Verdict::SuppositionNoQuestionMark)
            s.EntryVerdict = Verdict::SuppositionStatement;
        // A yes-no question is refused for Supposition even when it was otherwise Valid.
        if (Exchange.EntryType == EntryCategory::YesNo)
            s.EntryVerdict = Verdict::SuppositionYesNo;
    }
    if (IsRefusal(s.EntryVerdict)) {
        // Goes back to the last accepted text, which is EntryFrame after PrepareEntry.
        s.CurEntry = s.SavedEntryText;
        ShowCorrection(Correction(s.EntryVerdict, s.CurMethod));
        // The quote and punctuation refusals keep the typed text for a retry (EnterAdvances
        // false). Other refusals leave EnterAdvances true, so Enter opens a blank frame through
        // PrepareEntry.
        if (s.EntryVerdict == Verdict::EndsInQuote) {
            s.EnterAdvances = false;
            s.InstructionText = "Backspace out the quote, then press 'Enter' to continue.";
        } else if (s.EntryVerdict == Verdict::NotPunctuated) {
            s.EnterAdvances = false;
            s.InstructionText = "Enter your punctuation, then press 'Enter' to continue.";
        } else {
            txtMirror.SetSelStart(0);
            s.InstructionText = "Press 'Enter' to start again.";
        }
        s.InstructionColor = color::Black;
        hover.ShowInstruction();
        s.EntryRejected = true;
        return;
    }

    s.EntryRejected = false;
    ++s.EntryCount;
    // The closing mark is added only to an accepted entry, before its response is composed.
    txtMirror.SetText(txtMirror.Text() + ClosingMark);
    DoEvents();
    // The seed comes from the clock, and RollChance sets Exchange.ChanceFlag, which picks the
    // branches below.
    SetSeedTime(SecondsSinceMidnight());
    GenSeedList();
    RollChance(25);

    if (s.CurMethod == Method::Supposition) {
        SetEntryType(EntryCategory::Supposition);
        // When the flag is set, a Supposition goes to the idea list and stops here. Otherwise
        // AnswerSupposition runs and control falls through to the direct or indirect response
        // below.
        if (Exchange.ChanceFlag) {
            OpenIdeaList();
            return;
        }
        AnswerSupposition(false);
    }

    if (Exchange.ChanceFlag) {
        GenDirectResponse(Exchange.EntryType);
    } else {
        GenIndirectResponse(Exchange.EntryType);
        // The indirect response clears the category, so OfferPair below receives false: the pair
        // is not added and Keep is offered.
        ClearEntryType();
    }

    s.CurEntry = txtMirror.Text();
    s.SavedEntryText = s.CurEntry;
    s.PairResponse = "\t" + ResponseBody(Exchange.ResponseText);
    CapitaliseEntry(s.CurEntry);
    // The Dialogue as it stood before this pair.
    s.DialogueTextBefore = s.DialogueText;
    // A blank line, the capitalised entry, then the response indented by a tab.
    s.PairBlock = "\r\n\r\n" + s.CurEntry + "\r\n" + s.PairResponse;

    PlaceAnswerBoxes();
    lblRem.SetFont({"MS Sans Serif", Display.PanelFontSize1, true});
    OfferPair(Exchange.EntryType != EntryCategory::None);

    // Only an added pair grows DialogueText and CycleCount.
    if (s.PairState == Pair::Added) {
        s.DialogueText += s.PairBlock;
        ++s.CycleCount;
    }
    SetPanelEnabled(cmdRemove, true);
    // Finish and Display come once a cycle is kept. With none kept, the button reads Cancel and
    // Display stays off.
    if (s.CycleCount > 0) {
        cmdNew.SetCaption(std::string(caption::Finish));
        SetPanelEnabled(cmdDisplay, true);
    } else {
        cmdNew.SetCaption(std::string(caption::Cancel));
        SetPanelEnabled(cmdDisplay, false);
    }
    txtMirror.SetText(s.CurEntry);
    txtResponse.SetText(s.PairResponse);
    SetPanelEnabled(cmdNotate, true);
    UpdateCaption();
    ShowDialogueBox();
    hover.ShowInstruction();
}

// The answered entry: added to the Dialogue (Remove offered) or not (Keep
// offered).
void WriteWindow::OfferPair(bool added)
{
    cmdRemove.SetCaption(std::string(added ? caption::Remove : caption::Keep));
    s.PairState = added ? Pair::Added : Pair::NotAdded;
    txtResponse.SetBackColor(added ? color::Added : color::NotAdded);
    s.InstructionText = added ? "Text was added into the Dialogue. Click 'Remove' to erase it, before continuing. "
                                "Press 'Enter' to continue."
                              : "Text was not added into the Dialogue. Click 'Keep' to retain it, before continuing. "
                                "Press 'Enter' to continue.";
    s.InstructionColor = added ? color::Black : color::Purple;
}

void WriteWindow::PrepareEntry(Method method)
{
    s.PairState = Pair::None;
    s.EntryRejected = false;
    s.EnterAdvances = false;
    txtMirror.SetBackColor(color::Typing);
    // The frame is fixed text the caret keys in the Entry box keep the caret behind. The caret
    // starts just after it.
    txtMirror.SetText(EntryFrame);
    txtMirror.SetSelStart(static_cast<int>(EntryFrame.size()));

    switch (method) {
    case Method::Converse:
        PlaceTypingBoxes();
        // The box shows the Conversation Direction only while the Dialogue is empty, and the
        // Inspiration after that. CurrentDirection stays the Conversation Direction, which
        // ResponseClick steps back to.
        txtResponse.SetText(s.DialogueText.empty() ? s.ConversationDirection : s.InspirationText);
        s.CurrentDirection = s.ConversationDirection;
        txtResponse.SetBackColor(color::Working);
        SetEntryLimits(EntryKind::Entry);
        break;
    case Method::Supposition:
        txtResponse.SetText(s.SuppositionDirection);
        s.CurrentDirection = s.SuppositionDirection;
        txtResponse.SetBackColor(color::Working);
        SetEntryLimits(EntryKind::Entry);
        break;
    case Method::Notation:
        s.CurrentDirection = s.DialogueText.empty() ? s.BeginningNotationDirection : s.NotationDirection;
        txtResponse.SetText(s.CurrentDirection);
        txtResponse.SetBackColor(color::Working);
        // A Comment gets its own limits. Converse and Supposition share the entry limits.
        SetEntryLimits(EntryKind::Comment);
        break;
    default: break;
    }

    UpdateCaption();
    ShowDialogueBox();
    txtSaved.SetBackColor(color::DialogueGround);
    s.PairResponse.clear();
    s.SavedEntryText = EntryFrame;
    lblRemS.SetVisible(false);
    lblRem.SetCaption(std::string(caption::TooShortOrLong));
    lblRem.SetVisible(true);
    // Until a typed character is counted, the entry stays below the minimum, so an Enter at once
    // is refused for length.
    s.LengthState = Length::BelowMinimum;
    SetPanelEnabled(cmdClear, false);
    SetPanelEnabled(cmdRemove, false);
    cmdRemove.SetCaption(std::string(caption::Edit));
    cmdRemove.SetForeColor(color::Black);
    s.InterjectionPending = false;

    // Only Converse and Supposition, once EntryCount reaches the threshold. When RollChance sets
    // the flag, there is no interjection this time.
    if ((method == Method::Converse || method == Method::Supposition) && s.EntryCount >= s.InterjectionThreshold) {
        RollChance(20);
        if (Exchange.ChanceFlag)
            return;
        s.InterjectionPending = true;
        txtResponse.SetText(ProcessingText);
        DoEvents();
        try {
            GenInterjection();
        } catch (const std::exception& e) {
            s.InterjectionPending = false;
            txtResponse.SetText(s.CurrentDirection);
            ReportFailure("Response Error", "The Ismerel could not compose its remark", e,
                          "Your Dialogue is kept. Type your entry.");
            return;
        }
        // A synthetic Enter: with EnterAdvances false, EntryKeyPress disables Rewrite, hides the
        // remainder panel, and calls ProcessEntry, whose body shows the interjection and sets
        // EnterAdvances true.
        int enter = Typed::Enter;
        EntryKeyPress(enter);
        // The caret goes before the frame, as EntryKeyDown does when Enter must advance.
        txtMirror.SetSelStart(0);
    }
}

}  // namespace kvr
