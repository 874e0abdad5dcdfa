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
// panels' mode, the Search panel's, and the instruction line (none leaves
// it to the index view, which sets its own).
struct PanelLook {
    std::string_view Select;
    bool SelectOn, PrintFileOn, ExitOn, DeleteOn;
    std::int16_t Step, Search;
    const char* Note;
};

std::optional<PanelLook> DialogueLook(std::int16_t state, const ReadWindowState& s)
{
    using namespace read_caption;
    switch (state) {
    case ViewState::Index:
        return PanelLook{Index, false, false, false, false, 1,
                         static_cast<std::int16_t>(DialogueLibrary.DialogueCount > 0 ? 1 : 0), nullptr};
    case ViewState::Content:
        return PanelLook{Index, true, true, true, true, 1, 1,
                         "Step into the Dialogues by clicking 'Later, Earlier' or by pressing the 'Up, Down' arrow "
                         "or page key. Click 'Index' to reset the list."};
    case ViewState::Search:
        return PanelLook{Cancel, true, false, false, false, 0, 1,
                         s.IndexOnly == 1 ? "Search all Dialogues. Enter the text, then click 'Go' or press "
                                            "'Enter'. Click 'Cancel' to exit the search."
                                          : "Search this Dialogue only. Enter the text, then click 'Go' or press "
                                            "'Enter'. Click 'Cancel' to exit the search."};
    default: return std::nullopt;
    }
}

std::optional<PanelLook> LibraryLook(std::int16_t state, const ReadWindowState& s)
{
    using namespace read_caption;
    switch (state) {
    case ViewState::Index:
        return PanelLook{s.IndexLevel == Level::Sections ? Index1 : Index2, true, false, false, false, 0, 1, nullptr};
    case ViewState::Content:
        return PanelLook{Index, true, false, true, false, 1, 1,
                         "Step into Topics by clicking 'Prior, Next' or by pressing the 'Up, Down' arrow or page "
                         "key. Click 'Index' or press 'Enter' to reset the list."};
    case ViewState::MergedSection:
        return PanelLook{Index, true, false, true, false, 0, 1,
                         "Click 'Window' or the text to split the window and show the index. Click 'Index' to "
                         "clear the window and reset the list."};
    case ViewState::Search:
        return PanelLook{Cancel, true, false, false, false, 0, 1,
                         "Enter the text, then click 'Go' or press 'Enter'. Click 'Cancel' to exit the search."};
    default: return std::nullopt;
    }
}

}  // namespace

void ReadWindow::SetViewState(std::int16_t state)
{
    SetPanelEnabled(cmdSelect, true);
    for (Panel3D* p : {&cmdPrint, &cmdFile, &cmdExitM})
        SetPanelEnabled(*p, false);
    std::optional<PanelLook> look =
        s.CurLibrary == LibraryId::Dialogue ? DialogueLook(state, s) : LibraryLook(state, s);
    if (look) {
        cmdSelect.SetCaption(std::string(look->Select));
        SetPanelEnabled(cmdSelect, look->SelectOn);
        SetPanelEnabled(cmdPrint, look->PrintFileOn);
        SetPanelEnabled(cmdFile, look->PrintFileOn);
        SetPanelEnabled(cmdExitM, look->ExitOn);
        SetPanelEnabled(cmdDelete, look->DeleteOn);
        SetStepButtons(look->Step);
        SetSearchButton(look->Search);
        if (look->Note)
            s.NoteText = look->Note;
    }
    hover.ShowInstruction();
}

void ReadWindow::SetSearchButton(std::int16_t state)
{
    if (state == 0 || state == 1)
        SetPanelEnabled(cmdSearch, state == 1);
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
