#pragma once
// The values the Read window's handlers share. One instance lives in the
// window (ReadWindow::s) for as long as the window; the window is loaded
// once, so the values last the whole run. Owner: the Read window; nothing
// outside reader/ writes them but tests, through the window's test accessor.
// The open requests and marks it keeps in its state file are ReaderMarks
// (core/reader_coupling.h).
#include "core/dialogue_library/dialogue_library.h"
#include "core/reader_coupling.h"
#include "platform/base/clock.h"

#include <array>
#include <cstdint>
#include <string>

namespace kvr {

// The view states of SetViewState.
enum class ViewState {
    Index = 1,
    Content = 2,        // a Dialogue or an entry
    MergedSection = 3,  // all topics of a section as one text
    Search = 4,
};

// Window modes of ApplyWindowMode. The settings file keeps the first two,
// as their numbers, for each library (Settings.LibWindowMode).
enum class WindowMode : std::int16_t {
    Split = 0,
    Expanded = 1,
    SearchSplit = 2,  // split, with the Index panel turned into "Cancel"
};

// Which index of a built-in library the Index box holds (IndexLevel).
enum class Level {
    Sections,  // Index-1
    Entries,   // Index-2
};

// The Dialogue on show in the Text box, which Print, File and Delete act on.
// (A search of all Dialogues loads each Dialogue it reaches, while the one
// it found last stays on show.)
struct ShownDialogueTexts {
    std::string Name;
    std::string InspirationText, DialogueText;
    LocalDateTime DialogueDate;
    std::int16_t Row = -1;  // its Index box row
    // Both its files were read: only then is it printed, filed or deleted.
    bool Retrieved = false;
};

struct ReadWindowState {
    // The library shown; only SetReader sets it.
    LibraryId CurLibrary = LibraryId::None;
    // The entry shown in each built-in library, -1 while its index is shown
    // (the Dialogue Library's is ReaderMarks.DialogueMark itself).
    std::int16_t HelpPos = 0, KnowPos = 0, AknowPos = 0;

    // What the Index box and the Text box show.
    std::string LibraryTitle;
    std::int16_t ListPos = -1;              // the Index box row shown or chosen, -1 none
    LibraryId IndexView = LibraryId::None;  // whose index the Index panel shows again
    Level IndexLevel = Level::Sections;
    std::string ShownText;  // the entry shown: heading, CR LF CR LF, text
    // The entry of a built-in library on show in the Text box, -1 while it
    // shows instructions.
    std::int16_t ShownEntry = -1;

    // The Dialogue Library.
    bool IndexOnly = false;  // while its index is shown and no Dialogue
    // The Dialogue loaded last, and its date, apart from the Write window's
    // own Dialogue date.
    std::string InspirationText, DialogueText;
    LocalDateTime DialogueDate;
    std::int16_t DialogueAge = 0;
    bool DialogueRetrieved = false;  // both its files read
    ShownDialogueTexts ShownDialogue;
    std::array<std::string, MaxDialogueRanks + 1> DialogueLine;  // the Index box line, by rank

    // Search mode.
    bool SearchMode = false;
    std::string SearchText;         // the Search box's text
    std::int32_t SearchPos = 0;     // 1-based position of the last instance, 0 none
    std::int16_t SearchIndex = 0;   // the entry, or the Index box row, searched
    std::int16_t SearchLoaded = 0;  // Index box rows below this are loaded already
    std::int16_t SearchCount = 0;
    std::int32_t SearchSelStart = 0;
    std::int16_t SearchSelLength = 0;

    // The instruction line, and the function-key line of the library shown.
    std::string NoteText;
    std::string KeyLine;
    // From a press of another button than the left one on the Text box
    // until its next click, which it swallows.
    bool SkipTextClick = false;
    // A command panel pressed with another button than the left one: its
    // click runs no command.
    bool PanelClickRefused = false;
};

}  // namespace kvr
