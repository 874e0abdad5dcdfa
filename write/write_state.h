#pragma once
// The values the Write window's handlers share. One instance lives in the
// window (WriteWindow::s) for as long as the window; the window is loaded
// once, so the values marked program-wide last the whole run. Owner: the
// Write window; nothing outside write/ writes them.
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
namespace Method {
constexpr std::int16_t Loading = -1;
constexpr std::int16_t Idle = 0;
constexpr std::int16_t Converse = 1;
constexpr std::int16_t Supposition = 2;
constexpr std::int16_t Notation = 4;  // a Comment
}  // namespace Method

// Kinds of SetEntryLimits.
namespace EntryKind {
constexpr std::int16_t Entry = 1;  // a Converse entry or a Supposition question
constexpr std::int16_t Comment = 3;
constexpr std::int16_t Idea = 4;   // a supposition idea
}  // namespace EntryKind

// PairState.
namespace Pair {
constexpr std::int16_t None = 0;
constexpr std::int16_t Added = 1;     // Remove offered
constexpr std::int16_t NotAdded = 2;  // Keep offered
}  // namespace Pair

// Where the text typed stands against its method's limits.
enum class Length { BelowMinimum, Within, AtMaximum };

// Why the last idea was refused, until the next key.
enum class IdeaRefusal { None, TooShort, TooLong };

// EntryVerdict codes below 1 are refusals.
namespace Verdict {
constexpr std::int16_t Valid = 1000;
constexpr std::int16_t SuppositionNoQuestionMark = 2;
constexpr std::int16_t NotPunctuated = 0;
constexpr std::int16_t EndsInQuote = -1;
constexpr std::int16_t TooFewWords = -2;
constexpr std::int16_t TooFewMeaningfulWords = -3;
// A question the classifier refused: its refusal code minus 10.
constexpr std::int16_t OfRefusal(std::int16_t refusal)
{
    return static_cast<std::int16_t>(refusal - 10);
}
constexpr std::int16_t UnclearSyntax = OfRefusal(EntryCategory::NothingUsable);
constexpr std::int16_t UnclearSubject = OfRefusal(EntryCategory::TooManyWords);
constexpr std::int16_t UnclearPoint = OfRefusal(EntryCategory::SeveralLeaders);
constexpr std::int16_t UnclearMeaning = OfRefusal(EntryCategory::NoLeader);
constexpr std::int16_t DialogueFull = -99;
constexpr std::int16_t SuppositionYesNo = -100;
constexpr std::int16_t SuppositionStatement = -101;
}  // namespace Verdict

struct WriteWindowState {
    // Program-wide values used by the Write window only.
    std::int16_t CurMethod = 0;
    std::int16_t EntryMin = 0, EntryWarn = 0, EntryMax = 0;
    std::string PairResponse;
    std::string CurEntry, SavedEntryText;
    std::int16_t IdeaPhase = 0;

    // The Dialogue.
    std::string DialogueText;
    std::int16_t CycleCount = 0;
    std::string DialogueTextBefore;
    std::string PairBlock;
    std::int16_t PairState = Pair::None;

    // The entry being typed and judged.
    std::int16_t EntryVerdict = 0;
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
