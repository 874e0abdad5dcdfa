/*
 * Holds the single shared coupling and marks state, and maps a library to its request fields.
 */
#include "core/reader_coupling.h"

namespace kvr {
ReaderCouplingState ReaderCoupling;
ReaderMarksState ReaderMarks;

LibraryRequest RequestOf(LibraryId library)
{
    ReaderMarksState& m = ReaderMarks;
    switch (library) {
    case LibraryId::Information: return {m.HelpOpen, m.HelpMark};
    case LibraryId::Knowledge: return {m.KnowOpen, m.KnowMark};
    case LibraryId::AdvancedKnowledge: return {m.AknowOpen, m.AknowMark};
    // This default covers both None and Dialogue, so each of them gets the Dialogue Library's
    // pair.
    default: return {m.DialogueOpen, m.DialogueMark};
    }
}
}  // namespace kvr
