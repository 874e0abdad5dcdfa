// The view states of the Read window: the caption of the Index panel, which
// command panels are enabled and the instruction line, for each library and
// state. The window keeps no other record of what it shows; its handlers
// read the state back from the panels. Also the Search panel and box as the
// view states and an opening library leave them.
#include "core/dialogue_library/dialogue_library.h"
#include "core/reader_coupling.h"
#include "core/ui/window_parts.h"
#include "reader/captions.h"
#include "reader/read_window.h"

#include <optional>
#include <string>
#include <string_view>

namespace kvr {
namespace {

// The panels of one view state: the Index panel's caption and whether it is
// enabled, then Print (or Merge) with File, Mark Exit and Delete, the step
// panels and the Search panel, and the instruction line (none leaves it to
// the index view, which sets its own).
struct PanelLook {
    std::string_view Select;
    bool SelectOn, PrintFileOn, ExitOn, DeleteOn;
    bool StepOn, SearchOn;
    const char* Note;
};

// clang-format off
std::optional<PanelLook> DialogueLook(ViewState state, const ReadWindowState& s)
{
    using namespace read_caption;
    switch (state) {
    case ViewState::Index:
        return PanelLook{Index, false, false, false, false, true, ListedDialogueCount() > 0, nullptr};
    case ViewState::Content:
        // A Dialogue that could not be retrieved is shown for what was read,
        // but nothing acts on it as if it were the Dialogue.
        return PanelLook{Index, true, s.ShownDialogue.Retrieved, true, s.ShownDialogue.Retrieved, true, true,
                         "Step into the Dialogues by clicking 'Later, Earlier' or by pressing the 'Up, Down' arrow "
                         "or page key. Click 'Index' to reset the list."};
    case ViewState::Search:
        return PanelLook{Cancel, true, false, false, false, false, true,
                         s.IndexOnly ? "Search all Dialogues. Enter the text, then click 'Go' or press "
                                       "'Enter'. Click 'Cancel' to exit the search."
                                     : "Search this Dialogue only. Enter the text, then click 'Go' or press "
                                       "'Enter'. Click 'Cancel' to exit the search."};
    default: return std::nullopt;
    }
}

std::optional<PanelLook> LibraryLook(ViewState state, const ReadWindowState& s)
{
    using namespace read_caption;
    switch (state) {
    case ViewState::Index:
        return PanelLook{s.IndexLevel == Level::Sections ? Index1 : Index2, true, false, false, false, false, true,
                         nullptr};
    case ViewState::Content:
        return PanelLook{Index, true, false, true, false, true, true,
                         "Step into Topics by clicking 'Prior, Next' or by pressing the 'Up, Down' arrow or page "
                         "key. Click 'Index' or press 'Enter' to reset the list."};
    case ViewState::MergedSection:
        return PanelLook{Index, true, false, true, false, false, true,
                         "Click 'Window' or the text to split the window and show the index. Click 'Index' to "
                         "clear the window and reset the list."};
    case ViewState::Search:
        return PanelLook{Cancel, true, false, false, false, false, true,
                         "Enter the text, then click 'Go' or press 'Enter'. Click 'Cancel' to exit the search."};
    default: return std::nullopt;
    }
}
// clang-format on

}  // namespace

void ReadWindow::SetViewState(ViewState state)
{
    SetPanelEnabled(cmdSelect, true);
    for (Panel3D* p : {&cmdPrint, &cmdFile, &cmdExitM})
        SetPanelEnabled(*p, false);
    std::optional<PanelLook> look = s.CurLibrary == LibraryId::Dialogue ? DialogueLook(state, s)
                                                                        : LibraryLook(state, s);
    if (look) {
        cmdSelect.SetCaption(std::string(look->Select));
        SetPanelEnabled(cmdSelect, look->SelectOn);
        SetPanelEnabled(cmdPrint, look->PrintFileOn);
        SetPanelEnabled(cmdFile, look->PrintFileOn);
        SetPanelEnabled(cmdExitM, look->ExitOn);
        SetPanelEnabled(cmdDelete, look->DeleteOn);
        SetStepButtons(look->StepOn);
        SetSearchButton(look->SearchOn);
        if (look->Note)
            s.NoteText = look->Note;
    }
    hover.ShowInstruction();
}

void ReadWindow::SetSearchButton(bool on)
{
    SetPanelEnabled(cmdSearch, on);
}

// Search mode on begins a new search; off, the Search box is disabled and
// greyed with its notice, and the Search panel reads "Search" again.
void ReadWindow::SetSearchMode(bool on)
{
    s.SearchMode = on;
    if (on) {
        EnterSearchMode();
        return;
    }
    txtSearch.SetEnabled(false);
    txtSearch.SetForeColor(read_color::SearchOffText);
    txtSearch.SetText(std::string(read_caption::SearchNotActive));
    txtSearch.SetBackColor(read_color::SearchOffGround);
    cmdSearch.SetCaption(std::string(read_caption::Search));
}

}  // namespace kvr
