#pragma once
// The values the Write window's handlers share. One instance lives in the
// window (WriteWindow::s) for as long as the window; the window is loaded
// once, so the values marked program-wide last the whole run. Owner: the
// Write window; nothing outside write/ writes them but tests, through the
// window's test accessor.
#include "core/reader_coupling.h"
#include "engine/exchange.h"
#include "platform/qt/forms.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace kvr {

class Panel3D;

// The Write window's method state.
enum class Method {
    Loading,  // the window loads
    Idle,     // no method runs
    Converse,
    Supposition,
    Notation,  // a Comment
};

// Whether one of the three methods runs.
constexpr bool MethodRuns(Method method)
{
    return method == Method::Converse || method == Method::Supposition || method == Method::Notation;
}

// Kinds of SetEntryLimits.
enum class EntryKind {
    Entry = 1,  // a Converse entry or a Supposition question
    Comment = 3,
    Idea = 4,  // a supposition idea
};

// Where the answered entry's pair stands (PairState).
enum class Pair {
    None,
    Added,     // Remove offered
    NotAdded,  // Keep offered
};

// Where the text typed stands against its method's limits.
enum class Length { BelowMinimum, Within, AtMaximum };

// Where a Supposition's list of ideas stands (IdeaPhase).
enum class IdeaListPhase {
    Closed,      // no list is open
    PromptNext,  // the next Enter prompts for an idea
    Typing,      // the prompt is shown, an idea is typed
};

// Why the last idea was refused, until the next key.
enum class IdeaRefusal { None, TooShort, TooLong };

// The judgement of the entry at Enter (EntryVerdict). Valid and
// SuppositionNoQuestionMark let it pass; every other verdict is a refusal.
enum class Verdict {
    Valid,
    SuppositionNoQuestionMark,
    NotPunctuated,
    EndsInQuote,
    TooFewWords,
    TooFewMeaningfulWords,
    // A question the classifier refused (VerdictOfRefusal).
    UnclearSyntax,
    UnclearSubject,
    UnclearPoint,
    UnclearMeaning,
    DialogueFull,
    SuppositionYesNo,
    SuppositionStatement,
};

constexpr bool IsRefusal(Verdict verdict)
{
    return verdict != Verdict::Valid && verdict != Verdict::SuppositionNoQuestionMark;
}

// The verdict on a question the classifier refused: one for each of its
// refusals (IsRefusal); Valid for any other category.
constexpr Verdict VerdictOfRefusal(EntryCategory refusal)
{
    switch (refusal) {
    case EntryCategory::NothingUsable: return Verdict::UnclearSyntax;
    case EntryCategory::TooManyWords: return Verdict::UnclearSubject;
    case EntryCategory::SeveralLeaders: return Verdict::UnclearPoint;
    case EntryCategory::NoLeader: return Verdict::UnclearMeaning;
    default: return Verdict::Valid;
    }
}

struct WriteWindowState {
    // Program-wide values used by the Write window only.
    Method CurMethod = Method::Idle;
    std::int16_t EntryMin = 0, EntryWarn = 0, EntryMax = 0;
    std::string PairResponse;
    std::string CurEntry, SavedEntryText;
    IdeaListPhase IdeaPhase = IdeaListPhase::Closed;

    // The Dialogue.
    std::string DialogueText;
    std::int16_t CycleCount = 0;
    std::string DialogueTextBefore;
    std::string PairBlock;
    Pair PairState = Pair::None;

    // The entry being typed and judged.
    Verdict EntryVerdict = Verdict::Valid;
    Length LengthState = Length::Within;
    std::int16_t TypedCount = 0;
    bool EnterAdvances = false;
    bool EnterOnlyKey = false;
    bool EntryRejected = false;
    std::int16_t EntryCount = 0;
    std::int16_t InterjectionThreshold = 0;
    bool InterjectionPending = false;
    std::int16_t LengthNoticeCount = 0;
    std::string SuppositionQuestion;
    std::string CommentText;

    // The idea list of a Supposition. Ideas[1..LastIdea] are the stored
    // ideas, Ideas[0] the list as it stood right after the last prompt.
    std::int16_t IdeaCount = 0, MaxIdeas = 0, LastIdea = 0;
    std::string IdeaListText, SuppositionResponse;
    std::array<std::string, 100> Ideas;
    std::array<std::int16_t, 100> IdeaWeight{}, IdeaRank{};
    // Where the idea being typed begins: just after its prompt, whose place
    // is kept when the prompt is written (an idea may itself hold ">>").
    std::int16_t IdeaEditStart = 0;
    IdeaRefusal IdeaLengthState = IdeaRefusal::None;

    // What the window shows.
    std::string CurrentDirection;
    std::string InspirationText;
    std::string CaptionPhase;
    std::int16_t PriorDialogueAge = 0;
    bool FullView = false;
    std::string DialogueBoxText;
    std::int16_t PageCount = 0;
    bool DialogueSaved = false;
    // The temporary files hold the Dialogue the window shows: it was read
    // from them or written to them last. False after a temporary save that
    // failed, until one succeeds.
    bool TempKept = false;
    // What the temporary files hold, as this run last read or wrote them
    // (nothing when unknown): the keep after an exchange writes only a
    // Dialogue that differs from it.
    struct KeptSet {
        std::string Inspiration, Dialogue, Suggestion;
        std::int16_t Cycles = 0;
        bool operator==(const KeptSet&) const = default;
    };
    std::optional<KeptSet> Kept;
    // The temporary files hold what a keep after an exchange of this
    // Dialogue wrote, so a Dialogue taken back to nothing takes them away.
    bool KeptByExchange = false;
    // A failed keep was told; the next is not, until a keep succeeds.
    bool KeepFailureTold = false;
    // The start timer has shown the window, which may close from then on;
    // a request to end the program that came before waits for it.
    bool Shown = false;
    bool EndRequested = false;
    std::string InstructionText;
    Rgb InstructionColor;
    Panel3D* HoverPanel = nullptr;
    std::string HoverText;
    std::string ResponseHoverText;
    // The library the next click on Know opens: Knowledge or AdvancedKnowledge.
    LibraryId KnowTarget = LibraryId::Knowledge;

    // What the Display panel's full view puts back when it closes.
    std::string SavedInstructionText;
    Rgb SavedInstructionColor;
    struct FullViewMemo {
        bool EntryStatusShown = false, IdeaStatusShown = false, IdeaListShown = false, EntryEnabled = false;
        bool RemoveEnabled = false, NewEnabled = false;
        TextStyle3D RemoveStyle = TextStyle3D::Normal, NewStyle = TextStyle3D::Normal;
    } FullViewMemo;

    // Texts built by the load.
    std::string ConversationDirection, SuppositionDirection, BeginningNotationDirection, NotationDirection;
    std::string DirectionToggleHint, QuestionToggleHint, FunctionKeyHint;
};

}  // namespace kvr
