// Search: the Search panel puts the window into search mode and each Go or
// Next finds the next instance of the Search box's text, letter case ignored
// by the rules of Windows-1252, in one of three scopes: the Dialogue shown,
// all Dialogues latest first, or every entry of a built-in library. The
// instance found is shown and selected; each step goes on from the
// character after the start of the last instance, so instances may overlap.
#include "core/dialogue_library/dialogue_library.h"
#include "core/reader_coupling.h"
#include "core/ui/window_parts.h"
#include "libraries/libraries.h"
#include "platform/base/cp1252.h"
#include "platform/base/msgbox.h"
#include "reader/captions.h"
#include "reader/read_window.h"

#include <string>

namespace kvr {
namespace {

const char* const kCancelParagraph = "Click ‘Cancel’ to end the search and leave the window as it is. The text "
                                     "will remain in position at the last found instance, if any.";
const char* const kLibraryRestartParagraph = "If you click the text during a search, or click ‘New’ after a "
                                             "completed search, you will exit the current search to begin another.";
const char* const kKnowledgeTypingParagraph =
    "Type the search text. You may include leading or trailing spaces to individualize words. Click the search text "
    "to erase it and begin again. Click ‘Go’ or press ‘Enter’ to find the first instance, then click ‘Next’ or press "
    "‘Enter’ again for additional instances.";

// The Text box over the index that a search of all Dialogues or of a
// built-in library goes through.
std::string SearchInstructions(LibraryId library)
{
    switch (library) {
    case LibraryId::Dialogue:
        return InstructionText(
            "Search Dialogues",
            {"When you start a search with only the Index and not a Dialogue displayed, all Dialogues are searched "
             "latest-to-earliest. If the search text is found, that Dialogue is displayed. When you start a search "
             "with a Dialogue already displayed, only that Dialogue will be searched.",
             "Type the search text. Include leading or trailing spaces to individualize words. Click the text to "
             "erase it and begin again. Click ‘Go’ or press ‘Enter’ to find the first instance, then click ‘Next’ or "
             "press ‘Enter’ again for additional instances.",
             "If you click the search text during a search, or click ‘New’ after a completed search, you will exit "
             "the current search to begin another.",
             kCancelParagraph});
    case LibraryId::Information:
        return InstructionText(
            "Search Information",
            {"The Information Library is searched top-to-bottom. When text is found, that Topic is displayed and the "
             "Index opened.",
             "Type the search text. For interface-type information, do not include leading or trailing spaces. For "
             "content-type information, you may include spaces to individualize words. Click the search text to "
             "erase it and begin again. Click ‘Go’ or press ‘Enter’ to find the first instance, then click ‘Next’ or "
             "press ‘Enter’ again for additional instances.",
             kLibraryRestartParagraph, kCancelParagraph});
    case LibraryId::Knowledge:
        return InstructionText("Search Knowledge",
                               {"The Knowledge Library is searched top-to-bottom. When text is found, that Topic is "
                                "displayed and the Index opened.",
                                kKnowledgeTypingParagraph, kLibraryRestartParagraph, kCancelParagraph});
    default:
        return InstructionText("Search Advanced Knowledge",
                               {"The Advanced Knowledge Library is searched top-to-bottom. When text is found, that "
                                "Topic is displayed and the Index opened.",
                                kKnowledgeTypingParagraph, kLibraryRestartParagraph, kCancelParagraph});
    }
}

std::string Folded(std::string text)
{
    for (char& c : text)
        c = LowerCaseChar(c);
    return text;
}

// The 1-based position of the first instance of pattern in text at or after
// the 1-based position start, letter case ignored; 0 when there is none.
std::int32_t FindInstance(const std::string& text, const std::string& pattern, std::int32_t start)
{
    if (pattern.empty() || start < 1 || static_cast<std::size_t>(start) > text.size())
        return 0;
    const auto at = Folded(text).find(Folded(pattern), static_cast<std::size_t>(start - 1));
    return at == std::string::npos ? 0 : static_cast<std::int32_t>(at + 1);
}

}  // namespace

// The Search panel: turns search mode on, runs a step, or begins anew.
void ReadWindow::SearchClick()
{
    using namespace read_caption;
    hover.EndHint();
    const std::string caption = cmdSearch.Caption();
    if (caption == EnterText)
        txtSearch.SetFocus();
    if (caption == NewSearch && s.SearchMode) {
        s.SearchMode = false;
        txtSpin.SetSelLength(0);
    }
    if (!s.SearchMode) {
        SetSearchMode(true);
        SetViewState(ViewState::Search);
    } else {
        if (caption == Go || caption == NextInstance)
            SearchStep();
        if (cmdSearch.Caption() != NewSearch)
            return;
    }
    // The search of one Dialogue keeps the window as it is.
    if (s.CurLibrary != LibraryId::Dialogue || s.IndexOnly)
        ApplyWindowMode(WindowMode::SearchSplit);
}

// A new search from the top of its scope: the Search box empty and ready,
// and over all Dialogues or a built-in library the whole index listed with
// the instructions beside it.
void ReadWindow::EnterSearchMode()
{
    s.SearchPos = 0;
    s.SearchCount = 0;
    s.SearchIndex = 0;
    s.SearchLoaded = 0;
    s.SearchSelStart = 0;
    s.SearchSelLength = 0;
    cmdSearch.SetCaption(std::string(read_caption::EnterText));
    txtSearch.SetText("");
    txtSearch.SetEnabled(true);
    txtSearch.SetForeColor(read_color::Black);
    txtSearch.SetBackColor(read_color::IndexGround);
    txtSearch.SetFocus();
    if (s.CurLibrary != LibraryId::Dialogue) {
        s.IndexLevel = Level::Entries;
        FillLibraryIndex(TextLibraryOf(s.CurLibrary));
        s.ShownEntry = -1;
    } else if (s.IndexOnly) {
        FillDialogueIndex();
    } else {
        return;
    }
    // The instructions replace what was shown: nothing is chosen.
    s.ListPos = -1;
    CurrentPosition() = -1;
    txtSpin.SetText(SearchInstructions(s.CurLibrary));
    txtSpin.SetBackColor(read_color::IndexGround);
    form.SetCaption(s.LibraryTitle + " -- Search Text");
}

void ReadWindow::SearchStep()
{
    Tn.SetEnabled(false);
    ReaderCoupling.HintTicks = 0;
    SetPanelEnabled(cmdSelect, false);
    bool found = false;
    if (s.CurLibrary != LibraryId::Dialogue)
        found = SearchLibrary();
    else if (s.IndexOnly)
        found = SearchAllDialogues();
    else
        found = SearchShownDialogue();
    if (found)
        SearchFound();
    else
        SearchComplete();
    hover.ShowInstruction();
    SetPanelEnabled(cmdSelect, true);
}

// The Dialogue shown, as the Text box holds it.
bool ReadWindow::SearchShownDialogue()
{
    s.ShownText = txtSpin.Text();
    s.SearchPos = FindInstance(s.ShownText, s.SearchText, s.SearchPos + 1);
    if (s.SearchPos == 0)
        return false;
    ++s.SearchCount;
    return true;
}

// Every Dialogue from the latest, each read from its files once a search
// and searched as the Text box shows it. A Dialogue whose files cannot be
// read (its box shown) holds nothing to find.
bool ReadWindow::SearchAllDialogues()
{
    while (s.SearchIndex < ListedDialogueCount()) {
        bool readable = true;
        if (s.SearchLoaded <= s.SearchIndex) {
            s.SearchLoaded = s.SearchIndex;
            readable = LoadDialogue(s.SearchIndex + 1);
            ++s.SearchLoaded;
        }
        if (readable) {
            s.ShownText = DialogueShownText();
            s.SearchPos = FindInstance(s.ShownText, s.SearchText, s.SearchPos + 1);
            if (s.SearchPos > 0) {
                ++s.SearchCount;
                ShowDialogue(s.SearchIndex + 1);
                KeepShownRowChosen();
                ScrollIndex();
                List1.SetBackColor(read_color::IndexGround);
                return true;
            }
        }
        ++s.SearchIndex;
        s.SearchPos = 0;
    }
    return false;
}

// Every entry of the library shown, top to bottom, sections alike.
bool ReadWindow::SearchLibrary()
{
    const TextLibrary& library = TextLibraryOf(s.CurLibrary);
    while (s.SearchIndex <= library.LastEntry) {
        s.ShownText = EntryShownText(library, s.SearchIndex);
        s.SearchPos = FindInstance(s.ShownText, s.SearchText, s.SearchPos + 1);
        if (s.SearchPos > 0) {
            ++s.SearchCount;
            s.ShownEntry = s.SearchIndex;
            ShowEntryTitle(s.ShownEntry);
            KeepShownRowChosen();
            ScrollIndex();
            txtSpin.SetBackColor(read_color::ContentGround);
            List1.SetBackColor(read_color::IndexGround);
            txtSpin.SetText(s.ShownText);
            return true;
        }
        ++s.SearchIndex;
        s.SearchPos = 0;
    }
    return false;
}

void ReadWindow::SearchFound()
{
    txtSpin.SetSelStart(s.SearchPos - 1);
    txtSpin.SetSelLength(static_cast<int>(s.SearchText.size()));
    cmdSearch.SetCaption(std::string(read_caption::NextInstance));
    txtSearch.SetFocus();
    s.SearchSelStart = txtSpin.SelStart();
    s.SearchSelLength = static_cast<std::int16_t>(txtSpin.SelLength());
    if (s.CurLibrary != LibraryId::Dialogue || s.IndexOnly)
        SetPanelEnabled(cmdExitM, true);
    s.NoteText = "Click 'Next' or press 'Enter' to search for the next instance. Click the text for a new search. "
                 "Click 'Cancel' to exit search mode.";
}

// The scope is searched to its end; the last instance found stays shown.
void ReadWindow::SearchComplete()
{
    txtSearch.SetText("Search complete");
    s.NoteText = "The search is complete with " + std::to_string(s.SearchCount) +
                 " instances found, the last displayed. Click 'Cancel' to exit search mode.";
    if (s.SearchCount == 0) {
        txtSearch.SetText(s.CurLibrary == LibraryId::Dialogue ? "No Text found" : "No text found");
        s.NoteText = "The search is complete. The text was not found. Click 'New' for a new search. Click 'Cancel' "
                     "to exit search mode.";
    }
    txtCursor.SetFocus();
    cmdSearch.SetCaption(std::string(read_caption::NewSearch));
}

// The Search box's events.

void ReadWindow::SearchBoxChange()
{
    s.SearchText = txtSearch.Text();
    cmdSearch.SetCaption(std::string(s.SearchText.empty() ? read_caption::EnterText : read_caption::Go));
}

// A click on the text erases it before a step, and begins a new search
// after one.
void ReadWindow::SearchBoxClick()
{
    const std::string caption = cmdSearch.Caption();
    if (caption == read_caption::Go) {
        txtSearch.SetText("");
    } else if (caption == read_caption::NewSearch) {
        SearchClick();
    } else if (caption == read_caption::NextInstance) {
        cmdSearch.SetCaption(std::string(read_caption::NewSearch));
        SearchClick();
    }
}

// Enter runs a step, and never reaches the box.
void ReadWindow::SearchBoxKeyPress(int& keyAscii)
{
    if (keyAscii != Typed::Enter)
        return;
    keyAscii = 0;
    const std::string caption = cmdSearch.Caption();
    if (caption == read_caption::Go || caption == read_caption::NextInstance)
        SearchClick();
}

void ReadWindow::SearchBoxMouseDown(Mouse button)
{
    if (button == Mouse::Right || button == Mouse::Middle)
        MsgBox("Right-click text menus are not available. Text cannot be copied or entered with cut and paste "
               "procedures.",
               Mb::OkOnly | Mb::Information, "Corvane Ismerel Help");
}

}  // namespace kvr
