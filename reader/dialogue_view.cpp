// The Dialogue Library as the Read window shows it: its index of saved
// Dialogues, the latest first, each line the Dialogue's short date and its
// Inspiration cut to the width of the Index box's rows; and one Dialogue,
// loaded from its two files and shown with its date, Inspiration and text.
#include "core/dialogue_library/dialogue_library.h"
#include "core/folders/install_layout.h"
#include "core/reader_coupling.h"
#include "core/settings/settings.h"
#include "platform/base/cp1252.h"
#include "platform/base/errors.h"
#include "platform/base/msgbox.h"
#include "reader/captions.h"
#include "reader/read_window.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

namespace kvr {
namespace {

const char* const kLibraryTitle = "Corvane Dialogue Library";

// The Text box over the index.
const std::string& DialogueIndexInstructions()
{
    static const std::string text = InstructionText(
        "Dialogue Library",
        {"Dialogues are listed latest-to-earliest, numbered as pages last-to-first. Select a Dialogue to open it, or "
         "click ‘Latest’.",
         "When you open the Library or a Dialogue, click ‘Window’ to change the display to the split or expanded "
         "mode. The window mode is saved. In the Dialogue Library, the index can be displayed in either window "
         "mode.",
         "You may step through your Dialogues by clicking ‘Prior’ or ‘Next’, or by pressing the ‘Up’ or ‘Down’ arrow "
         "or page keys. Or scroll and click a Dialogue on the list. When a Dialogue is showing, click ‘Index’ to "
         "reset the Dialogue Index.",
         "The Dialogue Library cleans itself by automatically deleting old Dialogues. The Library will hold a preset "
         "maximum number of Dialogues, and also not hold those older than a preset number of days. These presets "
         "may be changed in the Library Options window.",
         "To print, file, and/or delete a Dialogue, first select it, then click ‘Print’, ‘File’, or ‘Delete’.",
         "To find words or phrases within all the Dialogues latest-to-earliest, click ‘Search’ when only the Index "
         "and not a Dialogue is showing. To search inside one Dialogue only, first open it, then click ‘Search’.",
         "To toggle the font between its three sizes, right-click inside the text box. The setting is saved when "
         "you close the program."});
    return text;
}

// The Title Bar over the index: the count and the limits, the dates of the
// latest and the earliest Dialogue and the earliest one's age.
std::string IndexTitle()
{
    const DialogueLibraryState& lib = DialogueLibrary;
    const int n = ListedDialogueCount();
    if (n == 0)
        return std::string(kLibraryTitle) + (lib.ListingFailed ? " -- Not Listed" : " -- No Dialogues Saved");
    std::string labels = n == 1 ? lib.DialogueLabel[1] : lib.DialogueLabel[n] + " -- " + lib.DialogueLabel[1];
    return std::string(kLibraryTitle) + " -- " + std::to_string(n) + "/" + std::to_string(Settings.MaxDialogueFiles) +
           " Saved/Max -- " + labels + " -- " + std::to_string(lib.OldestDialogueAge) + "/" +
           std::to_string(Settings.MaxDialogueDays) + " Days Old/Max";
}

}  // namespace

// A Library that cannot be listed shows none of the Dialogues an earlier
// listing found: the Read window goes by the last listing, as the Write
// window's status does.
void ReadWindow::BuildDialogueLines()
{
    const int count = ListedDialogueCount();
    if (count == 0)
        return;
    // The width the rows' text can use, clear of the scroll bar.
    const double room = std::round(List1.TextRoom());
    auto fits = [&](const std::string& text, const char* end) {
        return List1.TextWidth(text) + List1.TextWidth(end) <= room;
    };
    for (int r = 1; r <= count; ++r) {
        // The Inspiration follows the file's first Tab. A file that cannot be
        // read shows as one without a Tab: opening that Dialogue reports it.
        std::string inspiration;
        LocalDateTime ignored;
        try {
            ReadTextFile(InstallLayout::Isp + "/" + DialogueLibrary.DialogueName[r], inspiration, ignored);
        } catch (const std::exception&) {
            inspiration.clear();
        }
        const auto tab = inspiration.find('\t');
        std::string line = DialogueLibrary.DialogueShortDate[r] + " -- " +
                           (tab == std::string::npos ? std::string("< format error >") : inspiration.substr(tab + 1));
        if (!fits(line, "<")) {
            // Cut two characters at a time until the cut and its dots fit;
            // at ten characters or fewer the last cut stays, without dots.
            int length = std::min<int>(static_cast<int>(line.size()), 110);
            for (;;) {
                std::string cut = line.substr(0, static_cast<std::size_t>(length));
                if (fits(cut, "...<")) {
                    line = TrimBlanks(cut) + "...";
                    break;
                }
                length -= 2;
                if (length <= 10) {
                    line = cut;
                    break;
                }
            }
        }
        s.DialogueLine[static_cast<std::size_t>(r)] = line;
    }
}

// The Index box's rows: the Dialogues' lines, the latest first.
void ReadWindow::FillDialogueIndex()
{
    List1.Clear();
    FillDialogueListMap();
    for (int k = 1; k <= ListedDialogueCount(); ++k)
        List1.AddItem(s.DialogueLine[static_cast<std::size_t>(ReaderCoupling.DialogueListMap[k])]);
}

void ReadWindow::ShowDialogueIndex()
{
    const int count = ListedDialogueCount();
    FillDialogueIndex();
    txtSpin.SetText(DialogueIndexInstructions());
    txtSpin.SetBackColor(read_color::IndexGround);
    form.SetCaption(IndexTitle());
    s.LibraryTitle = kLibraryTitle;
    s.IndexView = LibraryId::Dialogue;
    s.ListPos = -1;
    s.IndexOnly = true;
    SetViewState(ViewState::Index);
    cmdNext.SetCaption(std::string(read_caption::Latest));
    if (count == 0) {
        // A Library that cannot be listed is not said to be empty.
        const bool unlisted = DialogueLibrary.ListingFailed;
        txtSpin.SetText("Dialogue Library\r\n\t" +
                        std::string(unlisted ? "The Dialogue Library could not be listed, so the Dialogues saved in "
                                               "it cannot be shown."
                                             : "There are currently no Dialogues saved in the Library."));
        ApplyWindowMode(WindowMode::Split);
        s.NoteText = unlisted ? "The Dialogue Library could not be listed."
                              : "There are no Dialogues saved in the Library.";
        List1.SetBackColor(read_color::EmptyList);
    } else {
        ApplyWindowMode(LibraryWindowMode(LibraryId::Dialogue));
        s.NoteText = "Select a Dialogue. It will be displayed in the currently-set window mode.";
    }
    hover.ShowInstruction();
}

bool ReadWindow::LoadDialogue(int position)
{
    const std::string& name = DialogueLibrary.DialogueName[ReaderCoupling.DialogueListMap[position]];
    // Texts that fail to read stay empty: the Dialogue shown never carries
    // the one shown before.
    s.InspirationText.clear();
    s.DialogueText.clear();
    int failure = 0;
    try {
        LocalDateTime fileDate;
        ReadTextFile(InstallLayout::Isp + "/" + name, s.InspirationText, fileDate);
        ReadTextFile(InstallLayout::Dlg + "/" + name, s.DialogueText, fileDate);
    } catch (const std::exception& e) {
        failure = ErrorNumber(e);
    }
    // The date comes from the name, also when a file failed.
    try {
        const LocalDateTime now = Now();
        ParseDialogueName(name, s.DialogueDate);
        s.DialogueAge = static_cast<std::int16_t>(AgeInDays(s.DialogueDate, now));
    } catch (const std::exception& e) {
        if (failure == 0)
            failure = ErrorNumber(e);
    }
    if (failure != 0)
        MsgBox("Error " + std::to_string(failure) +
                   " attempting to retrieve a file from the Dialogue Library. Because the Library has become "
                   "corrupted, it is necessary for you to repair it. Open the 'User's Manual' from the Corvane "
                   "Ismerel program group and review the section, 'Repairing the Dialogue Library.",
               Mb::OkOnly | Mb::Exclamation, "Dialogue Library Corrupted -- Cannot Retrieve");
    s.DialogueRetrieved = failure == 0;
    return s.DialogueRetrieved;
}

// The Dialogue loaded last as the Text box shows it, and as a search of all
// Dialogues searches it.
std::string ReadWindow::DialogueShownText() const
{
    return DialogueDateText(s.DialogueDate) + "\r\n\r\nInspiration\r\n\r\n" + s.InspirationText + "\r\n\r\nDialogue" +
           s.DialogueText;
}

void ReadWindow::ShowDialogue(int position)
{
    const int rank = ReaderCoupling.DialogueListMap[position];
    form.SetCaption("Corvane Dialogue -- " + std::to_string(rank) + "/" +
                    std::to_string(DialogueLibrary.DialogueCount) + " -- " + DialogueLibrary.DialogueLongDate[rank] +
                    " -- " + std::to_string(s.DialogueAge) + "/" + std::to_string(Settings.MaxDialogueDays) +
                    " Days Old/Max");
    txtSpin.SetText(DialogueShownText());
    txtSpin.SetBackColor(read_color::ContentGround);
    s.ShownDialogue = {DialogueLibrary.DialogueName[rank],      s.InspirationText,  s.DialogueText, s.DialogueDate,
                       static_cast<std::int16_t>(position - 1), s.DialogueRetrieved};
}

// The Dialogue Library's part of the Index box's click, on row.
void ReadWindow::DialogueListClick(int row)
{
    ReaderMarks.DialogueMark = static_cast<std::int16_t>(row);
    LoadDialogue(row + 1);
    ShowDialogue(row + 1);
    s.IndexOnly = false;
    SetViewState(ViewState::Content);
    ApplyWindowMode(LibraryWindowMode(LibraryId::Dialogue));
    ScrollIndex();
}

}  // namespace kvr
