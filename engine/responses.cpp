/*
 * Turns what the user has just done into a message type, has the engine generate and compose it,
 * and copies Engine.ComposedText into the matching Exchange output field. Every Gen procedure goes
 * through Respond, so GenMessage always runs before ComposeMsg. A category with no type skips
 * generation, and the last message is composed again. Idea and Inspiration texts are trimmed by
 * Bare before they are stored. PickSuggestion and the two Restore procedures write their output
 * fields directly, with no composing.
 */
#include "engine/responses.h"

#include "engine/engine.h"
#include "engine/exchange_parts.h"
#include "libraries/suggestions.h"
#include "platform/base/busy_pointer.h"
#include "platform/base/clock.h"
#include "platform/base/cp1252.h"

#include <cmath>
#include <optional>
#include <string>

namespace kvr {
namespace {

// The composed text from its third character: without the Tab and the
// first phrase's leading blank.
std::string Bare(const std::string& composed)
{
    // Text of two characters or fewer gives an empty string; "\t Hello" gives "Hello".
    return composed.size() > 2 ? composed.substr(2) : std::string();
}

// Generates a message of the type, or none without a type, and composes the
// last generated message.
void Respond(std::optional<MessageType> type)
{
    if (type)
        GenMessage(*type);
    ComposeMsg();
}

// Maps the eight direct categories onto types 1 to 8. Supposition and any other category get no
// type, so Respond composes the previous message again.
std::optional<MessageType> DirectType(EntryCategory category)
{
    switch (category) {
    case EntryCategory::YesNo: return MessageType::YesNo;
    case EntryCategory::Statement: return MessageType::Statement;
    case EntryCategory::Who: return MessageType::Who;
    case EntryCategory::What: return MessageType::What;
    case EntryCategory::When: return MessageType::When;
    case EntryCategory::Where: return MessageType::Where;
    case EntryCategory::Why: return MessageType::Why;
    case EntryCategory::How: return MessageType::How;
    default: return std::nullopt;
    }
}

// All six question-word categories share IndirectQuestionWord. Unlike DirectType, Supposition has
// a type here.
std::optional<MessageType> IndirectType(EntryCategory category)
{
    switch (category) {
    case EntryCategory::YesNo: return MessageType::IndirectYesNo;
    case EntryCategory::Statement: return MessageType::IndirectStatement;
    case EntryCategory::Supposition: return MessageType::IndirectSupposition;
    case EntryCategory::Who:
    case EntryCategory::What:
    case EntryCategory::When:
    case EntryCategory::Where:
    case EntryCategory::Why:
    case EntryCategory::How: return MessageType::IndirectQuestionWord;
    default: return std::nullopt;
    }
}

}  // namespace

void GenDirectResponse(EntryCategory category)
{
    // A failed generation leaves the hourglass up.
    ShowBusyPointer(true);
    Respond(DirectType(category));
    WritableOutput().ResponseText = Engine.ComposedText;
    ShowBusyPointer(false);
}

void GenIndirectResponse(EntryCategory category)
{
    Respond(IndirectType(category));
    WritableOutput().ResponseText = Engine.ComposedText;
}

void GenIdeaResponse(bool followsIdea)
{
    Respond(followsIdea ? MessageType::FollowsIdea : MessageType::GeneralSupposition);
    std::string text = Engine.ComposedText;
    if (followsIdea) {
        // Following the idea, the text is stored without its Tab and blank and with its first
        // letter lowered, so "\t The sky" becomes "the sky".
        text = Bare(text);
        if (!text.empty())
            text[0] = LowerCaseChar(text[0]);
    }
    WritableOutput().IdeaResponseText = text;
}

void GenInspiration()
{
    Respond(MessageType::Inspiration);
    // The Tab is put back in front of the bare text, so "\t Seize it" is stored as "\tSeize it".
    WritableOutput().CurInspiration = "\t" + Bare(Engine.ComposedText);
}

void GenInterjection()
{
    Respond(MessageType::Interjection);
    WritableOutput().ResponseText = Engine.ComposedText;
}

void PickSuggestion()
{
    RandomizeTimer();
    float r = Rnd();
    // Maps r in [0, 1) onto 1 to SuggestionCount, so index 0 is never picked; with 40 suggestions,
    // r = 0.5 gives entry 21.
    int entry = static_cast<int>(std::floor(static_cast<double>(Suggestions.SuggestionCount) * r)) + 1;
    // An entry beyond the text table leaves CurSuggestion as it was.
    if (entry >= 1 && entry < static_cast<int>(Suggestions.SuggestionText.size()))
        WritableOutput().CurSuggestion = Suggestions.SuggestionText[entry];
}

void RestoreInspiration(const std::string& inspiration)
{
    WritableOutput().CurInspiration = inspiration;
}

void RestoreSuggestion(const std::string& suggestion)
{
    WritableOutput().CurSuggestion = suggestion;
}

}  // namespace kvr
