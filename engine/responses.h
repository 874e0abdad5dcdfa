#pragma once
// The engine's face to the Write window: each procedure picks the message
// type for what the user has just done, generates and composes it, and
// leaves the text in Exchange.
#include "engine/exchange.h"
#include "platform/base/busy_pointer.h"  // the hourglass GenDirectResponse raises

#include <string>

namespace kvr {

// Message types: 1..8 Direct Responses (yes/no, who, what, when, where, why,
// how, statement), 9 and 10 supposition answers, 11..14 Indirect Responses
// (yes/no, question word, statement, Supposition question), 15 the
// Inspiration, 16 the interjection.
// The categories are EntryCategory's; a category without a type generates
// nothing: the last generated message is composed again.

// Direct Response to an entry of the category, into ResponseText, with the
// hourglass pointer up while it runs.
void GenDirectResponse(EntryCategory category);
// Indirect Response to an entry of the category, into ResponseText.
void GenIndirectResponse(EntryCategory category);
// Response to a supposition into IdeaResponseText: flag 1 follows the
// user's idea (the text bare, first letter lower case), flag 0 answers
// generally.
void GenIdeaResponse(int flag);
// A new Inspiration into CurInspiration.
void GenInspiration();
// The Ismerel's interjection into ResponseText.
void GenInterjection();
// A random Suggestion into CurSuggestion.
void PickSuggestion();
// The Inspiration and the Suggestion of a Dialogue the Write window reads
// back from its kept files, into CurInspiration and CurSuggestion.
void RestoreInspiration(const std::string& inspiration);
void RestoreSuggestion(const std::string& suggestion);

}  // namespace kvr
