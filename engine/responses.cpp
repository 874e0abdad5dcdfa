#include "engine/responses.h"

#include "engine/engine.h"
#include "engine/exchange_parts.h"
#include "libraries/suggestions.h"
#include "platform/base/busy_pointer.h"
#include "platform/base/clock.h"
#include "platform/base/cp1252.h"

#include <cmath>
#include <string>

namespace kvr {
namespace {

// The composed text from its third character: without the Tab and the
// first phrase's leading blank.
std::string Bare(const std::string& composed)
{
    return composed.size() > 2 ? composed.substr(2) : std::string();
}

// Generates a message of the type, or none for type 0, and composes the
// last generated message.
void Respond(int Mtype)
{
    if (Mtype != 0)
        GenMessage(Mtype);
    ComposeMsg();
}

int DirectType(EntryCategory category)
{
    switch (category) {
    case EntryCategory::YesNo: return 1;
    case EntryCategory::Statement: return 8;
    case EntryCategory::Who: return 2;
    case EntryCategory::What: return 3;
    case EntryCategory::When: return 4;
    case EntryCategory::Where: return 5;
    case EntryCategory::Why: return 6;
    case EntryCategory::How: return 7;
    default: return 0;
    }
}

int IndirectType(EntryCategory category)
{
    switch (category) {
    case EntryCategory::YesNo: return 11;
    case EntryCategory::Statement: return 13;
    case EntryCategory::Supposition: return 14;
    case EntryCategory::Who:
    case EntryCategory::What:
    case EntryCategory::When:
    case EntryCategory::Where:
    case EntryCategory::Why:
    case EntryCategory::How: return 12;
    default: return 0;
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

void GenIdeaResponse(int flag)
{
    Respond(flag == 1 ? 9 : flag == 0 ? 10 : 0);
    std::string text = Engine.ComposedText;
    if (flag == 1) {
        text = Bare(text);
        if (!text.empty())
            text[0] = LowerCaseChar(text[0]);
    }
    WritableOutput().IdeaResponseText = text;
}

void GenInspiration()
{
    Respond(15);
    WritableOutput().CurInspiration = "\t" + Bare(Engine.ComposedText);
}

void GenInterjection()
{
    Respond(16);
    WritableOutput().ResponseText = Engine.ComposedText;
}

void PickSuggestion()
{
    RandomizeTimer();
    float r = Rnd();
    int entry = static_cast<int>(std::floor(static_cast<double>(Suggestions.SuggestionCount) * r)) + 1;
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
