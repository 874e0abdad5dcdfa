// The Information, Knowledge and Advanced Knowledge Libraries as the Read
// window shows them: Index-1 of sections, Index-2 of every entry with topics
// indented under their sections, and one entry with its heading and text.
// Also the navigation all four libraries share: the Index box's click, the
// scroll rule, the step panels Prior and Next and the Index panel.
#include "core/dialogue_library/dialogue_library.h"
#include "core/reader_coupling.h"
#include "core/settings/settings.h"
#include "core/ui/window_parts.h"
#include "libraries/libraries.h"
#include "platform/base/cp1252.h"
#include "reader/captions.h"
#include "reader/read_window.h"

#include <string>

namespace kvr {
namespace {

// What sets the three libraries apart on screen.
struct LibraryLook {
    LibraryId Id;
    const char* Title;    // the Title Bar, and the start of every entry's
    const char* Heading;  // the first line of the instructions
    // The instructions' paragraphs that name the library (none: no such
    // paragraph).
    const char* Opening;
    const char* StepParagraph;
    const char* MarkParagraph;
    const char* SearchParagraph;
};

const LibraryLook kLooks[] = {
    {LibraryId::Information, "Corvane Information Library", "Information Library", nullptr,
     "You may step through the Topics by clicking ‘Prior’ or ‘Next’, or by pressing the ‘Up’ or ‘Down’ arrow or "
     "page keys. Or scroll and click a Topic on the list. When a Topic is displayed, click ‘Index’ to reset the "
     "Information Index.",
     "To close the Library and save your position in the Index, click ‘Mark Exit’. The the next time you open "
     "Information Library, that Topic is displayed. If you close the Library normally, it will not save the "
     "position.",
     "Click ‘Search’ for fast access to specific information."},
    {LibraryId::Knowledge, "Corvane Knowledge Library", "Knowledge Library",
     "This Library includes the first level of Knowledge. To open the Advanced Knowledge Library, first close this "
     "Read window, then right-click ‘Know’ in the Write window.",
     "You may step through the Topics by clicking ‘Prior’ or ‘Next’, or by pressing the ‘Up’ or ‘Down’ arrow or "
     "page keys. Or scroll and click a Topic on the list. When a Topic is displayed, click ‘Index’ to reset the "
     "Knowledge Index.",
     "To close the Library and save your position in the Index, click ‘Mark Exit’. The the next time you open the "
     "Knowledge Library, that Topic is displayed. If you close the Library normally, it will not save the "
     "position.",
     "Click ‘Search’ for fast access to specific knowledge."},
    {LibraryId::AdvancedKnowledge, "Corvane Advanced Knowledge Library", "Advanced Knowledge Library", nullptr,
     "You may step through the Topics by clicking ‘Prior’ or ‘Next’, or by pressing the ‘Up’ or ‘Down’ arrow or "
     "page keys. Or scroll and click a Topic on the list. When a Topic is displayed, click ‘Index’ to reset the "
     "Advanced Knowledge Index.",
     "To close the Library and save your position in the Index, click ‘Mark Exit’. The the next time you open the "
     "Advanced Knowledge Library, that Topic is displayed. If you close the Library normally, it will not save the "
     "position.",
     "Click ‘Search’ for fast access to specific knowledge."},
};

const LibraryLook& LookOf(LibraryId library)
{
    for (const LibraryLook& look : kLooks)
        if (look.Id == library)
            return look;
    return kLooks[0];
}

std::string Instructions(const LibraryLook& look)
{
    const char* sections =
        "Sections are listed in the main (collapsed) Index-1, and their Topics in the detailed (expanded) Index-2. "
        "You may toggle between these by clicking ‘Index’. Click a <Section> to display its contents and the "
        "detailed Index-2. When you select a <Section>, you may then click any Topic, or click ‘Merge’ to display "
        "all the Topics of that Section.";
    const char* window =
        "Click ‘Window’ or the text to expand the Topic text into the display, and again to split the text and "
        "list. The current expanded or split window mode is saved, although the Library and its Sections always "
        "open in split mode.";
    const char* fontSize = "To toggle the font between its three sizes, right-click inside the text box. The "
                           "setting is saved when you close the program.";
    std::string text = InstructionText(look.Heading, {});
    if (look.Opening)
        text += InstructionText("", {look.Opening});
    return text + InstructionText(
                      "", {sections, look.StepParagraph, window, look.MarkParagraph, look.SearchParagraph, fontSize});
}

}  // namespace

std::string ShownHeading(const std::string& head)
{
    std::string heading = TrimBlanks(head);
    const auto tab = heading.find_last_of('\t');
    return tab == std::string::npos ? heading : heading.substr(tab + 1);
}

std::string WithoutPadding(const std::string& text)
{
    const auto end = text.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

std::string EntryShownText(const TextLibrary& library, int entry)
{
    const auto k = static_cast<std::size_t>(entry);
    return ShownHeading(library.EntryHead[k]) + "\r\n\r\n" + WithoutPadding(library.EntryText[k]);
}

const TextLibrary& TextLibraryOf(LibraryId library)
{
    switch (library) {
    case LibraryId::Knowledge: return Libraries.KnowLibrary;
    case LibraryId::AdvancedKnowledge: return Libraries.AknowLibrary;
    default: return Libraries.HelpLibrary;
    }
}

// The entry shown in the library shown, -1 while its index is shown; the
// Dialogue Library's is its mark.
std::int16_t& ReadWindow::CurrentPosition()
{
    switch (s.CurLibrary) {
    case LibraryId::Information: return s.HelpPos;
    case LibraryId::Knowledge: return s.KnowPos;
    case LibraryId::AdvancedKnowledge: return s.AknowPos;
    default: return ReaderMarks.DialogueMark;
    }
}

// The rows of the index IndexLevel names, each numbered by its entry,
// counting from 1.
void ReadWindow::FillLibraryIndex(const TextLibrary& library)
{
    List1.Clear();
    if (s.IndexLevel == Level::Sections) {
        for (int section = 0; section <= library.LastSection; ++section) {
            const int start = library.SectionStart[static_cast<std::size_t>(section)];
            List1.AddItem(std::to_string(start + 1) + "\t" + library.EntryHead[static_cast<std::size_t>(start)]);
        }
        return;
    }
    for (int entry = 0; entry <= library.LastEntry; ++entry)
        List1.AddItem(std::to_string(entry + 1) + "\t" + library.EntryHead[static_cast<std::size_t>(entry)]);
}

void ReadWindow::ShowHelpIndex()
{
    ShowLibraryIndex(LibraryId::Information);
}

void ReadWindow::ShowKnowIndex()
{
    ShowLibraryIndex(LibraryId::Knowledge);
}

void ReadWindow::ShowAknowIndex()
{
    ShowLibraryIndex(LibraryId::AdvancedKnowledge);
}

void ReadWindow::ShowLibraryIndex(LibraryId library)
{
    const LibraryLook& look = LookOf(library);
    FillLibraryIndex(TextLibraryOf(library));
    s.LibraryTitle = look.Title;
    form.SetCaption(s.LibraryTitle);
    txtSpin.SetText(Instructions(look));
    txtSpin.SetBackColor(read_color::IndexGround);
    s.IndexView = library;
    s.ListPos = -1;
    s.ShownEntry = -1;
    SetViewState(ViewState::Index);
    SetPanelEnabled(cmdNext, true);
    cmdNext.SetCaption(std::string(read_caption::First));
    // Index-1 always stands split, with the instructions under the list.
    if (s.IndexLevel == Level::Sections) {
        s.NoteText = "Select a Section to display its contents. Or click 'Index 1' to expand the list of Topics, "
                     "then select a Topic.";
        ApplyWindowMode(WindowMode::Split);
    } else {
        s.NoteText = "Select a Topic. Or click 'Index 2' to collapse the list, then select a Section. Click "
                     "'Window' to show or remove the instructions.";
        ApplyWindowMode(LibraryWindowMode(s.CurLibrary));
    }
    hover.ShowInstruction();
}

// The Index box's click, whoever chose the row: the user, or the program
// stepping, opening at a mark or switching to Index-2. A click in search
// mode shows nothing.
void ReadWindow::ListClick()
{
    s.IndexView = s.CurLibrary;
    const int row = List1.ListIndex();
    if (row < 0)
        return;
    if (s.SearchMode) {
        KeepShownRowChosen();
        return;
    }
    s.ListPos = static_cast<std::int16_t>(row);
    if (s.CurLibrary == LibraryId::Dialogue)
        DialogueListClick(row);
    else
        LibraryListClick(row);
}

// The Index box row of the Dialogue or entry on show; -1 while the Text box
// shows instructions.
std::int16_t ReadWindow::ShownRow() const
{
    if (s.CurLibrary != LibraryId::Dialogue)
        return s.ShownEntry;
    return !s.IndexOnly || s.SearchCount > 0 ? s.ShownDialogue.Row : -1;
}

// What a search shows is the one thing on show: the row chosen, and with it
// the position that the Title Bar, stepping and Mark Exit go by, stay with
// it whatever row the user clicks.
void ReadWindow::KeepShownRowChosen()
{
    const std::int16_t shown = ShownRow();
    s.ListPos = shown;
    CurrentPosition() = shown;
    if (List1.ListIndex() != shown)
        List1.SetListIndex(shown);
}

// A built-in library's part of the Index box's click, on row.
void ReadWindow::LibraryListClick(int row)
{
    const TextLibrary& library = TextLibraryOf(s.CurLibrary);
    std::int16_t& position = CurrentPosition();
    if (s.IndexLevel == Level::Entries) {
        position = static_cast<std::int16_t>(row);
    } else {
        // A section of Index-1: Index-2 comes, with the section's heading
        // entry chosen; choosing it shows the entry (and so does the rest of
        // this click, alike).
        position = library.SectionStart[static_cast<std::size_t>(row)];
        s.IndexLevel = Level::Entries;
        FillLibraryIndex(library);
        s.ListPos = position;
        List1.SetListIndex(s.ListPos);
    }
    const auto entry = static_cast<std::size_t>(s.ListPos);
    ShowEntryTitle(position);
    s.ShownText = EntryShownText(library, s.ListPos);
    s.ShownEntry = s.ListPos;
    txtSpin.SetText(s.ShownText);
    SetViewState(ViewState::Content);
    if (library.EntryKind[entry] == HeadingKind::Topic) {
        txtSpin.SetBackColor(read_color::ContentGround);
        ApplyWindowMode(LibraryWindowMode(s.CurLibrary));
    } else {
        // A section stands on grey, split, and may be merged.
        txtSpin.SetBackColor(read_color::IndexGround);
        SetPanelEnabled(cmdPrint, true);
        ApplyWindowMode(WindowMode::Split);
    }
    ScrollIndex();
}

// The Title Bar of an entry of the library shown: its number, the number of
// its section's last entry and the library's count, all from 1, then its
// heading.
void ReadWindow::ShowEntryTitle(int entry)
{
    const TextLibrary& library = TextLibraryOf(s.CurLibrary);
    const auto k = static_cast<std::size_t>(entry);
    form.SetCaption(s.LibraryTitle + " -- " + std::to_string(entry + 1) + "/" +
                    std::to_string(library.SectionEnd[k] + 1) + "/" + std::to_string(library.LastEntry + 1) + " -- " +
                    ShownHeading(library.EntryHead[k]));
}

// The row chosen stands fourth from the top; the first three rows keep the
// list at its top.
void ReadWindow::ScrollIndex()
{
    List1.SetTopIndex(s.ListPos <= 2 ? 0 : s.ListPos - 3);
}

void ReadWindow::SetStepButtons(bool on)
{
    const bool dialogue = s.CurLibrary == LibraryId::Dialogue;
    cmdNext.SetCaption(std::string(dialogue ? read_caption::Earlier : read_caption::Next));
    cmdPrior.SetCaption(std::string(dialogue ? read_caption::Later : read_caption::Prior));
    SetPanelEnabled(cmdPrior, on && s.ListPos >= 1);
    SetPanelEnabled(cmdNext, on && s.ListPos < List1.ListCount() - 1);
}

void ReadWindow::NextClick()
{
    StepIndex(1);
}

void ReadWindow::PriorClick()
{
    StepIndex(-1);
}

// Next and Prior: the row below or above is chosen, and its Click shows it.
void ReadWindow::StepIndex(int step)
{
    hover.EndHint();
    s.ListPos = static_cast<std::int16_t>(s.ListPos + step);
    SetStepButtons(true);
    List1.SetListIndex(s.ListPos);
    ScrollIndex();
    txtSpin.SetFocus();
}

void ReadWindow::SelectClick()
{
    hover.EndHint();
    const std::string caption = cmdSelect.Caption();
    const bool dialogue = s.CurLibrary == LibraryId::Dialogue;
    if (caption != read_caption::Cancel && !dialogue) {
        s.IndexView = s.CurLibrary;
        if (caption == read_caption::Index1 && s.IndexLevel == Level::Sections)
            s.IndexLevel = Level::Entries;
        else if (caption == read_caption::Index2 && s.IndexLevel == Level::Entries)
            s.IndexLevel = Level::Sections;
    }
    if (caption == read_caption::Cancel) {
        // Search mode ends. What the search found stays on show; with
        // nothing found the index comes back (in the Dialogue Library only
        // when no Dialogue was open).
        SetSearchMode(false);
        if (s.ListPos >= 0)
            List1.SetListIndex(-1);
        txtSpin.SetSelLength(0);
        const bool backToIndex = dialogue ? s.IndexOnly && s.SearchCount == 0 : s.SearchCount == 0;
        if (!backToIndex) {
            // What is on show is the current one, as if the user had chosen
            // it: stepping and Mark Exit go from it, and in the Dialogue
            // Library the next search searches that Dialogue alone.
            s.ListPos = CurrentPosition() = ShownRow();
            if (dialogue)
                s.IndexOnly = false;
            s.SearchCount = 0;
            SetViewState(ViewState::Content);
            ApplyWindowMode(LibraryWindowMode(s.CurLibrary));
            return;
        }
        s.IndexView = s.CurLibrary;
        s.SearchCount = 0;
    }
    if (caption == read_caption::Index)
        s.IndexLevel = Level::Sections;
    switch (s.IndexView) {
    case LibraryId::Dialogue:
        ReaderMarks.DialogueMark = -1;
        ShowDialogueIndex();
        break;
    case LibraryId::Information:
    case LibraryId::Knowledge:
    case LibraryId::AdvancedKnowledge:
        CurrentPosition() = -1;
        ShowLibraryIndex(s.IndexView);
        break;
    case LibraryId::None: break;
    }
}

}  // namespace kvr
