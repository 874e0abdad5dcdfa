// The help line each command panel of the Read window queues when the mouse
// moves over it, for its caption and the window's state, over the hover help
// both windows share.
#include "core/reader_coupling.h"
#include "core/settings/settings.h"
#include "reader/captions.h"
#include "reader/read_window.h"

#include <string_view>

namespace kvr {
namespace {

// The help lines that a panel's caption picks by itself (each of these
// captions is one panel's).
struct CaptionLine {
    std::string_view Caption;
    const char* Line;
};

constexpr CaptionLine kCaptionLines[] = {
    {read_caption::Print,
     "Print the displayed Dialogue. Your printer must be enabled with a 'Letter' type of printout."},
    {read_caption::Merge, "Merge the display of all the Topics within the selected < Section >."},
    {read_caption::Later, "Display the later Dialogue up the list. You may also press the 'Up' arrow or page key."},
    {read_caption::Prior, "Display the prior Topic up the list. You may also press the 'Up' arrow or page key."},
    {read_caption::Index1, "Expand the list to show all the Topics."},
    {read_caption::Index2, "Collapse the list to show only the Sections."},
    {read_caption::Latest, "Display the latest Dialogue. You may also press the 'Down' arrow or page key."},
    {read_caption::First, "Display the first Section content. You may also press the 'Down' arrow or page key."},
    {read_caption::Next, "Display the next Topic down the list. You may also press the 'Down' arrow or page key."},
    {read_caption::Earlier, "Display the earlier Dialogue down the list. You may also press the 'Down' arrow or page "
                            "key."},
};

}  // namespace

// Panels whose line does not hang on their caption are matched by address first. The Select
// panel's 'Index' and 'Cancel' captions come next, because their lines differ between the Dialogue
// Library and the others. Any other panel falls through to the caption table. An empty result
// means the panel has no help line.
std::optional<std::string> ReadWindow::HoverTextOf(const Panel3D& panel) const
{
    using namespace read_caption;
    const std::string& caption = panel.Caption();
    // Whether the Dialogue Library is open; this picks between the two wordings of each Select
    // line below.
    const bool dialogue = s.CurLibrary == LibraryId::Dialogue;
    // Matching by address means another panel that happened to carry the same caption would not
    // get this line.
    if (&panel == &cmdFile)
        return "Write the displayed Dialogue into Windows Notepad. Then you may save it as a text file.";
    if (&panel == &cmdDelete)
        return "Delete the displayed Dialogue from the Library.";
    if (&panel == &cmdSearch)
        return SearchHoverText();
    if (&panel == &cmdWindow)
        return WindowHoverText();
    // Mark Exit names the open library. The default case covers Advanced Knowledge and any other
    // id, None included.
    if (&panel == &cmdExitM) {
        switch (s.CurLibrary) {
        case LibraryId::Dialogue:
            return "Save the displayed Dialogue position and close the Library. You will return to this position "
                   "when the Dialogue Library is opened.";
        case LibraryId::Information:
            return "Save the displayed position and close the Library. You will return to this position when the "
                   "Information Library is opened.";
        case LibraryId::Knowledge:
            return "Save the displayed position and close the Library. You will return to this position when the "
                   "Knowledge Library is opened.";
        default:
            return "Save the displayed position and close the Library. You will return to this position when the "
                   "Advanced Knowledge Library is opened.";
        }
    }
    // These two captions of the Select panel are checked before the table, because neither appears
    // in it.
    if (&panel == &cmdSelect && caption == Index)
        return dialogue ? "Clear the display and reset the list of Dialogues."
                        : "Clear the display and reset the list of Sections. Click 'Index' again to expand the list.";
    if (&panel == &cmdSelect && caption == Cancel)
        return dialogue ? "Exit the search mode with the current Dialogue displayed. Click 'Index' to reset the list "
                          "of Dialogues."
                        : "Exit the search mode with the current Topic displayed. Then click 'Index' to reset list of "
                          "Sections.";
    // Linear scan of the caption table; the first entry whose caption equals the panel's wins. A
    // caption that appears in no entry ends at the empty result below.
    for (const CaptionLine& line : kCaptionLines)
        if (caption == line.Caption)
            return line.Line;
    return std::nullopt;
}

// The Search panel: each step of a search, or the scope it would search.
std::optional<std::string> ReadWindow::SearchHoverText() const
{
    using namespace read_caption;
    // In search mode the line follows the Search panel's own caption, not the library. A caption
    // outside these four gives no line.
    if (s.SearchMode) {
        const std::string& caption = cmdSearch.Caption();
        if (caption == EnterText)
            return "Ready to enter the search text. Then click 'Go' or press 'Enter' to start the search. Or click "
                   "'Cancel' to exit search mode.";
        if (caption == Go)
            return "Begin the search. You may also press 'Enter'. Or click the search text to erase it and begin "
                   "again.";
        if (caption == NextInstance)
            return "Find the next instance. You may also press 'Enter'. Or click the search text to cancel and begin "
                   "another search.";
        if (caption == NewSearch)
            return "Clear the search text box to begin another search. Or click 'Cancel' to exit the search.";
        return std::nullopt;
    }
    // Outside search mode the line names the scope a search would cover, chosen by the open
    // library.
    switch (s.CurLibrary) {
    case LibraryId::Dialogue:
        // IndexOnly set means only the Dialogue index is on show, so the search covers every
        // Dialogue. Cleared means one Dialogue is on show, and only that one is searched.
        return s.IndexOnly ? "Search for words or phrases within all the Dialogues. Starting with the latest, "
                             "Dialogues are opened as the search text is found."
                           : "Search for words or phrases within only the displayed Dialogue. Click 'Index' to "
                             "search all Dialogues, latest to earliest.";
    case LibraryId::Information:
        return "Search for words or phrases within all Information. The list opens, and Topics are displayed as the "
               "search text text is found.";
    case LibraryId::Knowledge:
        return "Search for words or phrases within all Knowledge. The list opens, and Topics are displayed as the "
               "search text text is found.";
    // The default case covers Advanced Knowledge and any other library id.
    default:
        return "Search for words or phrases within all Advanced Knowledge. The list opens, and Topics are displayed "
               "as the search text text is found.";
    }
}

// The Window panel: what a click would do to the window mode, the rows
// tried in turn, a later one that applies replacing an earlier one.
std::optional<std::string> ReadWindow::WindowHoverText() const
{
    const bool dialogue = s.CurLibrary == LibraryId::Dialogue;
    // Starts empty. It stays empty when no row applies, for example a saved Split mode with a Text
    // box ground that is neither the index nor the content colour, or any other saved mode value.
    std::optional<std::string> text;
    if (s.SearchMode) {
        text = "Change the temporary mode of display. During search, the Read window will make visible both the list "
               "and text boxes.";
    } else if (dialogue || s.IndexLevel == Level::Entries) {
        // The library's saved mode says which way a click would toggle. In Split mode the Text
        // box's ground tells whether the expanded view would hold the list (index ground) or the
        // text (content ground).
        const WindowMode mode = LibraryWindowMode(s.CurLibrary);
        if (mode == WindowMode::Split && txtSpin.BackColor() == read_color::IndexGround)
            text = "Set the window to the expanded mode. This will display only the list in the expanded view.";
        else if (mode == WindowMode::Split && txtSpin.BackColor() == read_color::ContentGround)
            text = "Set the window to the expanded mode. This will display only the text in the expanded view.";
        else if (mode == WindowMode::Expanded)
            text = "Set the window to the normal mode. This will display both the list and text in their normal views.";
    }
    // Applied last, so it overrides every row above, the search-mode line included. Example: the
    // Knowledge Library with SearchMode set and IndexLevel at Sections returns this line, not the
    // search one.
    if (!dialogue && s.IndexLevel == Level::Sections)
        text = "The window mode cannot be changed when you open this Library or reset its main Index.";
    // Empty only when neither search mode, a mode row nor the Sections rule applied.
    return text;
}

}  // namespace kvr
