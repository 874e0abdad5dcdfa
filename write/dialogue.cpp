// A Dialogue from its start to its save: the fresh start and the resume of
// the Dialogue kept in the temporary files, Finish, the temporary save, the
// save into the Dialogue Library, the Title Bar and the library status.
#include "core/dialogue_library/dialogue_library.h"
#include "core/display/display.h"
#include "core/folders/folders.h"
#include "core/settings/settings.h"
#include "core/values/values_file.h"
#include "engine/exchange.h"
#include "engine/responses.h"
#include "engine/seeds.h"
#include "platform/base/clock.h"
#include "platform/base/errors.h"
#include "platform/base/files.h"
#include "write/captions.h"
#include "write/write_colors.h"
#include "write/write_window.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <system_error>

namespace kvr {
namespace {


// The temporary files, in the order they are written and read.
const char* const kTempInspiration = "/exe/savei.tmp";
const char* const kTempDialogue = "/exe/savem.tmp";
const char* const kTempSuggestion = "/exe/saves.tmp";
const char* const kTempCycles = "/exe/savep.tmp";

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

std::string AgeText(std::int16_t days)
{
    if (days == 0)
        return ", 0 Days";
    if (days == 1)
        return ", 1 Day";
    return ", " + std::to_string(days) + " Days Old";
}

// The number the cycle file holds: one integer between blanks and the line
// end; anything else fails as a type mismatch.
std::int16_t CycleCountField(const std::string& bytes)
{
    auto first = bytes.find_first_not_of(" \r\n");
    auto last = bytes.find_last_not_of(" \r\n");
    if (first == std::string::npos)
        Raise(Err::InputPastEnd);
    int value = 0;
    const char* begin = bytes.data() + first;
    const char* end = bytes.data() + last + 1;
    auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ec == std::errc::result_out_of_range || (ec == std::errc() && (value < -32768 || value > 32767)))
        Raise(Err::Overflow);
    if (ec != std::errc() || ptr != end)
        Raise(Err::TypeMismatch);
    return static_cast<std::int16_t>(value);
}

void RenameOrRaise(const std::string& from, const std::string& to)
{
    std::error_code ec;
    std::filesystem::rename(from, to, ec);
    if (ec)
        Raise(Err::DeviceIO, "Cannot replace " + to);
}

void RemoveQuietly(const std::string& path)
{
    std::error_code ec;
    std::filesystem::remove(path, ec);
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
    s.IdeaPhase = 0;
    s.CycleCount = 0;
    s.EnterAdvances = true;
    s.EntryRejected = false;
    s.IdeaCount = 0;
    s.IdeaLengthState = 0;
    s.FullView = false;
    Exchange.EntryType = EntryCategory::None;
    s.MaxIdeas = 98;
    s.CurEntry.clear();
    s.SavedEntryText.clear();
    s.DialogueText.clear();
    s.EntryCount = 0;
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
    }

    try {
        NewInspiration();
    } catch (const std::exception& e) {
        ReportFailure("Inspiration Error", "The Ismerel could not compose a new Inspiration", e,
                           "You may begin your Dialogue all the same.");
    }
    PlaceBoxes(BoxLayout::NewDialogue);
    txtSaved.SetBackColor(color::DialogueGround);
    txtResponse.SetBackColor(color::Added);

    for (Control* c : std::initializer_list<Control*>{&cmdClear, &cmdRemove, &cmdDisplay, &cmdNew, &cmdPrint,
                                                      &cmdSave, &lblRem, &lblRemS})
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

    form.SetCaption(Settings.GuestMode == 1 ? "Corvane Ismerel -- New Dialogue -- Guest Mode"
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
    Exchange.SeedTime = SecondsSinceMidnight();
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

    DialogueLibrary.DialogueDate = FileDateTime(InstallPath(kTempInspiration));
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
    if (Settings.GuestMode == 1)
        Raise(Err::LibraryIncomplete);
    Exchange.CurInspiration = ReadAllBytes(InstallPath(kTempInspiration));
    s.DialogueText = ReadAllBytes(InstallPath(kTempDialogue));
    Exchange.CurSuggestion = ReadAllBytes(InstallPath(kTempSuggestion));
    s.CycleCount = CycleCountField(ReadAllBytes(InstallPath(kTempCycles)));
    long age = AgeInDays(FileDateTime(InstallPath(kTempInspiration)), Now());
    s.PriorDialogueAge = static_cast<std::int16_t>(std::clamp(age, -32768L, 32767L));
}

// Each file is written beside its old one and then takes its place, in the
// order savei, savem, saves, savep: a failure leaves the Dialogue kept
// before whole.
void WriteWindow::WriteTempDialogue()
{
    if (Settings.GuestMode == 1)
        return;
    const std::pair<const char*, std::string> files[] = {
        {kTempInspiration, Exchange.CurInspiration},
        {kTempDialogue, s.DialogueText},
        {kTempSuggestion, Exchange.CurSuggestion},
        {kTempCycles, ValueLineWriter().Number(s.CycleCount).EndLine().Bytes()},
    };
    try {
        for (const auto& [name, bytes] : files)
            WriteAllBytes(InstallPath(name) + ".new", bytes);
    } catch (...) {
        for (const auto& file : files)
            RemoveQuietly(InstallPath(file.first) + ".new");
        throw;
    }
    for (const auto& file : files)
        RenameOrRaise(InstallPath(file.first) + ".new", InstallPath(file.first));
}

void WriteWindow::DeleteTempDialogue()
{
    if (Settings.GuestMode == 1)
        return;
    try {
        for (const char* name : {kTempInspiration, kTempDialogue, kTempCycles})
            Kill(InstallPath(name));
    } catch (const std::exception&) {
        // The first file that cannot be deleted ends the deleting quietly.
    }
}

void WriteWindow::SaveToLibrary()
{
    DialogueLibrary.DialogueDate = FileDateTime(InstallPath(kTempInspiration));
    SaveDialoguePair(DialogueLibrary.DialogueDate, Exchange.CurInspiration, s.DialogueText);
    s.DialogueSaved = true;
    ListDialogueLibrary();
}

void WriteWindow::FinishDialogue()
{
    for (Panel3D* p : {&cmdConverse, &cmdSuppose, &cmdNotate}) {
        p->SetBevelOuter(Bevel::Raised);
        SetPanelEnabled(*p, false);
    }
    s.PageCount = PagesOf(s.CycleCount);
    SetInstruction(Settings.GuestMode == 1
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
        ReportFailure("Dialogue Not Kept", "The finished Dialogue could not be kept for your next session", e,
                           "It stays in the Write window, where you may still print or file it. The Dialogue kept "
                           "before, if any, is left as it was.");
    }
    lblRem.SetVisible(false);
    lblRemS.SetVisible(false);
    s.CurMethod = Method::Idle;
    cmdNew.SetCaption(std::string(caption::New));
    if (Settings.GuestMode != 1)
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
    const auto left = static_cast<std::int16_t>(Settings.MaxDialogueDays - lib.OldestDialogueAge);
    std::string latest;
    if (n >= 1) {
        ParseDialogueName(lib.DialogueName[n]);
        latest = DialogueDateText(DialogueLibrary.DialogueDate);
    }
    const std::string limits =
        " The Library is set to save " + files + " Dialogues and delete those older than " + days + " days.";
    std::string sentence;
    if (Settings.GuestMode == 1)
        sentence = "The Library is in the Guest Mode. No Dialogues are saved or retrieved.";
    else if (n < 1)
        sentence = "There are currently no Dialogues saved in the Library. The Library is set to save " + files +
                   " Dialogues and delete those older than " + days + " days.";
    else if (n == 1)
        sentence = "You have 1 Dialogue saved in the Library. You created it on " + latest + ". " + limits;
    else
        sentence = "You have " + std::to_string(n) + " Dialogues saved in the Library. You created the latest one on " +
                   latest + "." +
                   (left == 1 ? std::string(" Your earliest Dialogue will be automatically deleted in 1 day.")
                              : " Your earliest Dialogue will be automatically deleted in " + std::to_string(left) +
                                    " days.") +
                   limits;
    txtSaved.SetText(Exchange.CurSuggestion + "\r\n\r\nDialogue Library Status\r\n\t" + sentence);
}

}  // namespace kvr
