#pragma once
// The engine's face to the Write window: each procedure picks the message
// type for what the user has just done, generates and composes it, and
// leaves the text in Exchange.
#include "engine/exchange.h"
#include "platform/base/busy_pointer.h"  // the hourglass GenDirectResponse raises

#include <string>

namespace kvr {

// Each procedure picks its MessageType (engine/message_type.h). A category
// without a type generates nothing: the last generated message is composed
// again.

// Direct Response to an entry of the category, into ResponseText, with the
// hourglass pointer up while it runs.
void GenDirectResponse(EntryCategory category);
// Indirect Response to an entry of the category, into ResponseText.
void GenIndirectResponse(EntryCategory category);
// Response to a supposition into IdeaResponseText, by the chance roll:
// following the user's idea (the text bare, first letter lower case), or
// answering generally.
void GenIdeaResponse(bool followsIdea);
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
