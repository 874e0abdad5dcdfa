// A Dialogue from its start to its save: the fresh start and the resume of
// the Dialogue kept in the temporary files, Finish, the temporary save, the
// save into the Dialogue Library, the Title Bar and the library status.
#include "core/dialogue_library/dialogue_library.h"
#include "core/display/display.h"
#include "core/folders/folders.h"
#include "core/folders/install_layout.h"
#include "core/settings/settings.h"
#include "core/values/values_file.h"
#include "engine/exchange.h"
#include "engine/responses.h"
#include "engine/seeds.h"
#include "platform/base/clock.h"
#include "platform/base/errors.h"
#include "platform/base/files.h"
#include "platform/base/msgbox.h"
#include "write/captions.h"
#include "write/write_colors.h"
#include "write/write_window.h"

#include <algorithm>
#include <cmath>

namespace kvr {
namespace {

// A temporary file of the kept set, by name.
std::string KeptPath(const std::string& name)
{
    return InstallPath(InstallLayout::InExe(name));
}

// The page estimate Int((cycles + 2) / 8) + 1: Int rounds down, also for the
// negative count of a damaged cycle file.
std::int16_t PagesOf(std::int16_t cycles)
{
    return static_cast<std::int16_t>(std::floor((cycles + 2) / 8.0) + 1);
}

// "Dialogue, 1 Page", "Dialogue, 2 Pages".
std::string PageTextOf(std::int16_t pages)
{
    return pages == 1 ? "Dialogue, 1 Page" : "Dialogue, " + std::to_string(pages) + " Pages";
}

// "two" to "four", the kept files a box may count; digits beyond.
std::string CountWord(std::size_t n)
{
    const char* const words[] = {"two", "three", "four"};
    return n >= 2 && n <= 4 ? words[n - 2] : std::to_string(n);
}

// The box after a kept Dialogue that could not be resumed was cleared away:
// the folder its files were set aside in ("" when none was), and the
// symbolic links removed from the names of its files.
void TellKeptSetAside(const std::string& folder, const std::vector<std::string>& links)
{
    if (folder.empty() && links.empty())
        return;
    std::string text;
    if (links.empty()) {
        text = "The Dialogue kept from your last session could not be read again, so it cannot be continued. Its "
               "files have been set aside, unchanged, in the folder:" +
               CrLf2 + folder + CrLf2;
    } else {
        const bool one = links.size() == 1;
        text = "The Dialogue kept from your last session cannot be continued, because " +
               (one ? std::string("one of its files was a symbolic link:")
                    : CountWord(links.size()) + " of its files were symbolic links:") +
               CrLf2;
        for (const std::string& link : links)
            text += link + (&link == &links.back() ? CrLf2 : "\r\n");
        text += std::string("The program never reads or writes a kept Dialogue through a link, so it has removed ") +
                (one ? "the link; the file it pointed to has not" : "the links; the files they pointed to have not") +
                " been read or changed. ";
        if (!folder.empty())
            text += "The Dialogue's other files have been set aside, unchanged, in the folder:" + CrLf2 + folder +
                    CrLf2;
    }
    MsgBox(text + "A new Dialogue begins now.", Mb::OkOnly | Mb::Exclamation,
           folder.empty() ? "Kept Dialogue Not Continued" : "Kept Dialogue Set Aside");
}

std::string AgeText(std::int16_t days)
{
    if (days == 0)
        return ", 0 Days";
    if (days == 1)
        return ", 1 Day";
    return ", " + std::to_string(days) + " Days Old";
}

}  // namespace

std::string WriteWindow::PageText() const
{
    return PageTextOf(s.PageCount);
}

std::string WriteWindow::TitleBar(const std::string& phase) const
{
    return "Corvane Ismerel -- " + phase + " -- " + DialogueDateText(DialogueLibrary.DialogueDate);
}

void WriteWindow::NewDialogue()
{
    s.IdeaPhase = IdeaListPhase::Closed;
    s.CycleCount = 0;
    s.EnterAdvances = true;
    s.EntryRejected = false;
    s.IdeaCount = 0;
    s.IdeaLengthState = IdeaRefusal::None;
    s.FullView = false;
    SetEntryType(EntryCategory::None);
    s.MaxIdeas = 98;
    s.CurEntry.clear();
    s.SavedEntryText.clear();
    s.DialogueText.clear();
    s.EntryCount = 0;
    s.KeptByExchange = false;
    ReaderCoupling.HintTicks = 0;

    Randomize(SecondsSinceMidnight());
    s.InterjectionThreshold = static_cast<std::int16_t>(static_cast<int>(Rnd() * 10) + 3);

    try {
        ShowPriorDialogue();
        return;
    } catch (const std::exception&) {
        // No prior Dialogue to show: a fresh start, with nothing of the
        // failed read kept.
        s.DialogueText.clear();
        s.CycleCount = 0;
        s.TempKept = false;
        s.Kept.reset();
    }
    SetAsideUnreadableDialogue();

    try {
        NewInspiration();
    } catch (const std::exception& e) {
        ReportFailure("Inspiration Error", "The Ismerel could not compose a new Inspiration", e,
                      "You may begin your Dialogue all the same.");
    }
    PlaceBoxes(BoxLayout::NewDialogue);
    txtSaved.SetBackColor(color::DialogueGround);
    txtResponse.SetBackColor(color::Added);

    for (Control* c : std::initializer_list<Control*>{&cmdClear, &cmdRemove, &cmdDisplay, &cmdNew, &cmdPrint, &cmdSave,
                                                      &lblRem, &lblRemS})
        c->SetVisible(false);
    SetPanelEnabled(cmdSave, false);
    SetPanelEnabled(cmdClear, false);
    cmdRemove.SetCaption(std::string(caption::Edit));
    SetPanelEnabled(cmdRemove, false);
    SetPanelEnabled(cmdPrint, false);
    SetPanelEnabled(cmdDisplay, false);
    cmdNew.SetEnabled(false);

    txtAnalyze.SetVisible(false);
    txtSaved.SetVisible(true);

    form.SetCaption(Settings.GuestMode ? "Corvane Ismerel -- New Dialogue -- Guest Mode"
                                       : "Corvane Ismerel -- New Dialogue");
    s.InstructionText = "Reflect upon the Inspiration and Suggestion to compose your thoughts before you begin. "
                        "Click either text to change it.";
    cmdNew.SetCaption(std::string(caption::Cancel));
    cmdNew.SetForeColor(color::Black);
    s.CurMethod = Method::Idle;

    for (Panel3D* p : {&cmdConverse, &cmdSuppose, &cmdNotate, &cmdKnow}) {
        p->SetBevelOuter(Bevel::Raised);
        p->SetForeColor(color::Black);
    }
    for (Panel3D* p : {&cmdConverse, &cmdSuppose, &cmdNotate})
        SetPanelEnabled(*p, true);

    txtMirror.SetEnabled(true);
    s.InstructionColor = color::Black;
    hover.ShowInstruction();
}

void WriteWindow::NewInspiration()
{
    SetSeedTime(SecondsSinceMidnight());
    GenSeedList();
    GenInspiration();
    s.InspirationText = "Inspiration\r\n" + Exchange.CurInspiration;
    txtResponse.SetText(s.InspirationText);
    PickSuggestion();
    GenLibStatus();
}

void WriteWindow::ShowPriorDialogue()
{
    s.CurMethod = Method::Idle;
    ReadTempDialogue();
    s.InspirationText = "Inspiration\r\n" + Exchange.CurInspiration;
    s.PageCount = PagesOf(s.CycleCount);
    s.CaptionPhase = PageText() + AgeText(s.PriorDialogueAge);
    s.DialogueBoxText = "Dialogue" + s.DialogueText;

    cmdNew.SetCaption(std::string(caption::New));
    txtSaved.SetVisible(true);
    txtSaved.SetBackColor(color::FullViewGround);
    ShowFullView();

    DialogueLibrary.DialogueDate = FileDateTime(KeptPath(InstallLayout::KeptInspiration));
    form.SetCaption(TitleBar(s.CaptionPhase));

    for (Panel3D* p : {&cmdConverse, &cmdSuppose, &cmdNotate, &cmdClear})
        SetPanelEnabled(*p, false);
    SetPanelEnabled(cmdSave, true);
    cmdDisplay.SetCaption(std::string(caption::File));
    SetPanelEnabled(cmdDisplay, true);
    cmdRemove.SetCaption(std::string(caption::Continue));
    SetPanelEnabled(cmdRemove, true);
    SetInstruction("Click 'Continue' to open and continue the prior Dialogue. Or click 'New' to erase the Dialogue "
                   "and begin another.",
                   color::Black);
}

void WriteWindow::ReadTempDialogue()
{
    if (Settings.GuestMode)
        Raise(Err::LibraryIncomplete);
    RestoreInspiration(ReadOwnFile(KeptPath(InstallLayout::KeptInspiration)));
    s.DialogueText = ReadOwnFile(KeptPath(InstallLayout::KeptDialogue));
    RestoreSuggestion(ReadOwnFile(KeptPath(InstallLayout::KeptSuggestion)));
    s.CycleCount = ValueReader(ReadOwnFile(KeptPath(InstallLayout::KeptCycles))).Int16();
    long age = AgeInDays(FileDateTime(KeptPath(InstallLayout::KeptInspiration)), Now());
    s.PriorDialogueAge = static_cast<std::int16_t>(std::clamp(age, -32768L, 32767L));
    s.TempKept = true;
    s.Kept = KeptSetNow();
}

// The four files are replaced as one set, readable by the user only: a
// failure or a kill leaves the Dialogue kept before whole, or the new one.
void WriteWindow::WriteTempDialogue()
{
    if (Settings.GuestMode)
        return;
    s.TempKept = false;
    s.Kept.reset();
    const std::vector<std::string> paths = KeptSetPaths();
    ReplaceFileSet({{paths[0], Exchange.CurInspiration},
                    {paths[1], s.DialogueText},
                    {paths[2], Exchange.CurSuggestion},
                    {paths[3], ValueLineWriter().Number(s.CycleCount).EndLine().Bytes()}},
                   KeptPath(InstallLayout::KeptJournal), FileAccess::Private);
    s.TempKept = true;
    s.Kept = KeptSetNow();
    s.KeepFailureTold = false;
}

WriteWindowState::KeptSet WriteWindow::KeptSetNow() const
{
    return {Exchange.CurInspiration, s.DialogueText, Exchange.CurSuggestion, s.CycleCount};
}

// Whether a close now writes the temporary files: a Dialogue in a method,
// or a finished one whose temporary save failed, unless it is empty or the
// Library is in the Guest Mode.
bool WriteWindow::CloseKeepsDialogue() const
{
    const bool finished = s.CurMethod == Method::Idle && !s.TempKept && !s.DialogueSaved;
    return (s.CurMethod != Method::Idle || finished) && !s.DialogueText.empty() && !Settings.GuestMode;
}

// After each exchange that may change the Dialogue the temporary files are
// brought up to date as a close would leave them now, so that a crash, a
// kill or a lost display loses at most the entry being typed. The window is
// painted only after the keep, so no answer is shown before it is kept. A Dialogue taken back to nothing takes away the
// files its own keeps wrote: no close would have written them. A failure is told once, until a keep succeeds; the
// Dialogue stays in the window.
void WriteWindow::KeepDialogue()
{
    if (Settings.GuestMode)
        return;
    if (!CloseKeepsDialogue()) {
        if (s.CurMethod != Method::Idle && s.DialogueText.empty() && s.KeptByExchange) {
            DeleteTempDialogue();
            s.KeptByExchange = false;
        }
        return;
    }
    if (s.Kept == KeptSetNow())
        return;
    try {
        WriteTempDialogue();
        s.KeptByExchange = true;
    } catch (const std::exception& e) {
        if (s.KeepFailureTold)
            return;
        s.KeepFailureTold = true;
        ReportFailure("Dialogue Not Kept", "Your Dialogue could not be kept for your next session", e,
                      "It stays in the Write window, where you may go on; each of your next entries tries again, "
                      "and closing the program tries once more.");
    }
}

// A kept Dialogue that cannot be resumed is never written over: before the
// fresh start its files are set aside, and a box says where. A symbolic link
// at a kept file's name is no file of the program's: it is removed, and what
// it points to is left as it is. Whatever stands at the Dialogue text's name
// is cleared, so that the next start finds nothing there to tell again.
void WriteWindow::SetAsideUnreadableDialogue()
{
    if (Settings.GuestMode || !EntryExists(KeptPath(InstallLayout::KeptDialogue)))
        return;
    try {
        std::vector<std::string> links;
        for (const std::string& path : KeptSetPaths())
            if (IsSymbolicLink(path))
                links.push_back(path);
        // The links go first: should the setting aside fail, the box that
        // says so holds for every file that stays.
        RemoveFilesDurably(links);
        TellKeptSetAside(SetAsideFiles(KeptPath(InstallLayout::KeptSetAside), KeptSetPaths()), links);
    } catch (const std::exception& e) {
        ReportFailure("Kept Dialogue Not Set Aside",
                      "The Dialogue kept from your last session could not be read again, nor set aside", e,
                      "Its files stay in the program's folder. A new Dialogue begins now; close the program before "
                      "you finish it if you want to keep the old files as they are.");
    }
}

void WriteWindow::DeleteTempDialogue()
{
    if (Settings.GuestMode)
        return;
    s.TempKept = false;
    s.Kept.reset();
    try {
        RemoveFilesDurably(EndedKeptPaths());
    } catch (const std::exception&) {
        // The first file that cannot be deleted ends the deleting quietly.
    }
}

// A Dialogue is dated by its last temporary save; one whose temporary save
// failed is dated now, so that Save never depends on the temporary files.
// The pair is written and the kept files ended in one step, so that no later
// start offers a saved Dialogue again. The listing that follows never
// deletes the pair just written.
void WriteWindow::SaveToLibrary()
{
    DialogueLibrary.DialogueDate = s.TempKept ? FileDateTime(KeptPath(InstallLayout::KeptInspiration)) : Now();
    const std::string name = SaveDialoguePair(DialogueLibrary.DialogueDate, Exchange.CurInspiration, s.DialogueText,
                                              Settings.GuestMode ? std::vector<std::string>{} : EndedKeptPaths());
    s.TempKept = false;
    s.Kept.reset();
    s.DialogueSaved = true;
    ListDialogueLibrary(name);
}

void WriteWindow::FinishDialogue()
{
    for (Panel3D* p : {&cmdConverse, &cmdSuppose, &cmdNotate}) {
        p->SetBevelOuter(Bevel::Raised);
        SetPanelEnabled(*p, false);
    }
    s.PageCount = PagesOf(s.CycleCount);
    SetInstruction(Settings.GuestMode
                       ? "To keep your Dialogue, click 'Print' or 'File'. Click 'New' to delete the Dialogue and "
                         "begin another."
                       : "To keep your Dialogue, click 'Save', or close the program. Click 'New' to delete the "
                         "Dialogue and begin another.",
                   color::Black);
    s.CaptionPhase = PageText();
    UpdateCaption();

    SetPanelEnabled(cmdClear, false);
    txtAnalyze.SetEnabled(false);
    txtAnalyze.SetVisible(false);
    txtMirror.SetEnabled(true);
    txtMirror.SetFocus();
    txtSaved.SetBackColor(color::FullViewGround);
    if (!s.FullView) {
        s.DialogueBoxText = "Dialogue" + s.DialogueText;
        ShowFullView();
    }
    try {
        WriteTempDialogue();
    } catch (const std::exception& e) {
        s.KeepFailureTold = true;
        ReportFailure("Dialogue Not Kept", "The finished Dialogue could not be kept for your next session", e,
                      "It stays in the Write window, where you may still save, print or file it. The Dialogue kept "
                      "before, if any, is left as it was.");
    }
    lblRem.SetVisible(false);
    lblRemS.SetVisible(false);
    s.CurMethod = Method::Idle;
    cmdNew.SetCaption(std::string(caption::New));
    if (!Settings.GuestMode)
        SetPanelEnabled(cmdSave, true);
    cmdDisplay.SetCaption(std::string(caption::File));
    SetPanelEnabled(cmdDisplay, true);
    SetPanelEnabled(cmdPrint, true);
    cmdRemove.SetCaption(std::string(caption::Continue));
    SetPanelEnabled(cmdRemove, true);
}

void WriteWindow::UpdateCaption()
{
    DialogueLibrary.DialogueDate = Now();
    form.SetCaption(TitleBar(s.CaptionPhase));
}

void WriteWindow::ShowFullView()
{
    PlaceBoxes(BoxLayout::FullView);
    cmdDisplay.SetCaption(std::string(caption::Write));
    txtSaved.SetText(FullViewText());
    txtSaved.SetSelStart(s.CurMethod == Method::Converse ? 0 : static_cast<int>(txtSaved.Text().size()));
    txtSaved.SetBackColor(color::FullViewGround);
    s.FullView = true;
}

// The full view's text: the Inspiration the Dialogue is printed and saved
// with, and the Dialogue box text.
std::string WriteWindow::FullViewText() const
{
    return "Inspiration\r\n\r\n" + Exchange.CurInspiration + "\r\n\r\n" + s.DialogueBoxText;
}

// After the Inspiration is replaced the full view shows the new one, the one
// Print and Save take. The caret keeps its place in the Dialogue, or stays at
// the start.
void WriteWindow::RenewFullViewText()
{
    const int fromEnd = static_cast<int>(txtSaved.Text().size()) - txtSaved.SelStart();
    const bool atStart = txtSaved.SelStart() == 0;
    txtSaved.SetText(FullViewText());
    const int size = static_cast<int>(txtSaved.Text().size());
    txtSaved.SetSelStart(atStart ? 0 : std::max(size - fromEnd, 0));
}

void WriteWindow::EndFullView()
{
    PlaceBoxes(BoxLayout::DialogueBox);
    cmdDisplay.SetCaption(std::string(caption::Display));
    txtSaved.SetText(s.DialogueBoxText);
    txtSaved.SetSelStart(0);
    txtSaved.SetBackColor(color::DialogueGround);
    s.FullView = false;
}

void WriteWindow::GenLibStatus()
{
    const DialogueLibraryState& lib = DialogueLibrary;
    const int n = lib.DialogueCount;
    const std::string files = std::to_string(Settings.MaxDialogueFiles);
    const std::string days = std::to_string(Settings.MaxDialogueDays);
    // An earliest Dialogue already past the age limit (kept by a run whose
    // start reset the limits, or the one a Save just wrote) goes at the next
    // start: no day is left, never fewer. So does one of more Dialogues than
    // the Library is set to save (a run whose start reset the limits).
    const bool overFull = lib.DialoguesHeld > Settings.MaxDialogueFiles;
    const auto left = static_cast<std::int16_t>(
        overFull ? 0 : std::max(0, Settings.MaxDialogueDays - lib.OldestDialogueAge));
    std::string latest;
    if (n >= 1) {
        ParseDialogueName(lib.DialogueName[n]);
        latest = DialogueDateText(DialogueLibrary.DialogueDate);
    }
    const std::string limits = " The Library is set to save " + files + " Dialogues and delete those older than " +
                               days + " days.";
    std::string sentence;
    if (Settings.GuestMode)
        sentence = "The Library is in the Guest Mode. No Dialogues are saved or retrieved.";
    else if (lib.ListingFailed)
        // What the last listing left may be anything but what the Library
        // holds: never "no Dialogues" while there may be some.
        sentence = "The Dialogue Library could not be listed, so the number of Dialogues saved in it is not known." +
                   limits;
    else if (n < 1)
        sentence = "There are currently no Dialogues saved in the Library. The Library is set to save " + files +
                   " Dialogues and delete those older than " + days + " days.";
    else if (n == 1)
        sentence = "You have 1 Dialogue saved in the Library. You created it on " + latest + ". " + limits;
    else
        sentence = "You have " + std::to_string(lib.DialoguesHeld) +
                   " Dialogues saved in the Library. You created the latest one on " + latest + "." +
                   (left == 1 ? std::string(" Your earliest Dialogue will be automatically deleted in 1 day.")
                              : " Your earliest Dialogue will be automatically deleted in " + std::to_string(left) +
                                    " days.") +
                   limits;
    txtSaved.SetText(Exchange.CurSuggestion + "\r\n\r\nDialogue Library Status\r\n\t" + sentence);
}

}  // namespace kvr
