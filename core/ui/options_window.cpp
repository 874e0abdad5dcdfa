/*
 * Shows the Dialogue Library options dialog, where the user sets limits on the number and age of
 * saved Dialogues, turns Guest Mode on or off, and can delete every Dialogue. The text boxes and
 * the check box write Settings as they change, so Settings holds the edited values while the
 * dialog is open. Load records the values it opened with, and Cancel, or a refused Ok, puts them
 * back. Ok clamps the limits into range and asks for confirmation when the new limits would remove
 * Dialogues, using the counts that Load's listing left in DialogueLibrary.
 */
#include "core/dialogue_library/dialogue_library.h"
#include "core/display/display.h"
#include "core/reader_coupling.h"
#include "core/settings/settings.h"
#include "core/ui/captions.h"
#include "core/ui/settings_windows.h"
#include "core/ui/small_window.h"
#include "core/ui/startup.h"
#include "core/values/values_file.h"
#include "platform/base/errors.h"
#include "platform/base/msgbox.h"
#include "platform/base/run_owned.h"

#include <algorithm>
#include <memory>

namespace kvr {
namespace {

// The number at the start of a text, rounded half to even; 0 when the text
// does not begin with a number.
std::int16_t LeadingNumber(const std::string& text)
{
    double v = FieldNumber(text);
    // The value is clamped before the cast so one outside the 16-bit range saturates: "99999"
    // gives 32767.
    return static_cast<std::int16_t>(std::clamp(v, -32768.0, 32767.0));
}

struct OptionsWindow {
    Form form{"frmOptions"};
    Label Frame1{form, "Frame1"};
    Label Label3{form, "Label3"};
    Label lblSetSave{form, "lblSetSave"};
    TextBox txtSetSave{form, "txtSetSave"};
    Label lblSetDays{form, "lblSetDays"};
    TextBox txtSetDays{form, "txtSetDays"};
    Label Frame2{form, "Frame2"};
    CommandButton cmdClean{form, "cmdClean", std::string(settings_caption::Clean)};
    Label Label4{form, "Label4"};
    CheckBox Check1{form, "Check1", " "};
    Label Label1{form, "Label1"};
    CommandButton cmdOK{form, "cmdOK", std::string(settings_caption::Ok)};
    CommandButton cmdCancel{form, "cmdCancel", "Cancel"};
    // These hold the limits and Guest Mode as Load found them; Cancel and a refused Ok restore
    // them.
    std::int16_t PriorMaxFiles = 0, PriorMaxDays = 0;
    bool PriorGuestMode = false;

    OptionsWindow();
    void Load();
    void ShowLimits();
    void Ok();
    void Cancel();
    void Clean();
};

// Holds the one options window; OpenOptionsWindow shows it and UnloadOptionsWindow resets it.
RunOwned<OptionsWindow> window;

OptionsWindow::OptionsWindow()
{
    form.SetCaption("Dialogue Library Options");
    for (Label* frame : {&Frame1, &Frame2}) {
        frame->SetBorder(true);
        frame->SetBackColor({0, 128, 128});
    }
    struct Text {
        Label* label;
        Rgb color;
    };
    for (Text t :
         {Text{&Label3, {224, 224, 224}}, Text{&lblSetSave, {192, 255, 255}}, Text{&lblSetDays, {192, 255, 192}},
          Text{&Label4, {224, 224, 224}}, Text{&Label1, {224, 224, 224}}}) {
        t.label->SetTransparent(true);
        t.label->SetForeColor(t.color);
        t.label->SetFont(SmallWindowFont());
    }
    Label4.SetCaption("Delete all Dialogues in the Library.");
    Label1.SetCaption("Guest Mode. If checked, no Dialogues are saved or retrieved.");
    txtSetSave.SetBackColor({192, 255, 255});
    txtSetDays.SetBackColor({192, 255, 192});
    for (TextBox* box : {&txtSetSave, &txtSetDays}) {
        // With two characters at most, a typed limit is never above 99.
        box->SetMaxLength(2);
        box->SetFont({"MS Sans Serif", 9.75f, true, false});
    }
    // These texts are set before the Change handlers below are attached, so they never reach
    // Settings; Load replaces them with the current limits.
    txtSetSave.SetText("30");
    txtSetDays.SetText("14");
    Check1.SetBackColor({0, 128, 128});
    Check1.SetForeColor({224, 224, 224});
    for (Control* c : std::initializer_list<Control*>{&cmdClean, &Check1, &cmdOK, &cmdCancel})
        c->SetFont(SmallWindowFont());
    form.SetDefaultButton(&cmdOK);
    form.SetCancelButton(&cmdCancel);

    // Every edit stores the box's leading number at once: typing 4 then 5 stores 4, then 45, and
    // an emptied box stores 0, which Ok raises to the least limit.
    txtSetSave.Change = [this] { Settings.MaxDialogueFiles = LeadingNumber(txtSetSave.Text()); };
    txtSetDays.Change = [this] { Settings.MaxDialogueDays = LeadingNumber(txtSetDays.Text()); };
    Check1.Click = [this] { Settings.GuestMode = Check1.Value() == 1; };
    cmdOK.Click = [this] { Ok(); };
    cmdCancel.Click = [this] { Cancel(); };
    cmdClean.Click = [this] { Clean(); };
    // Closing the window from its frame acts as Cancel.
    form.QueryUnload = [this] {
        Cancel();
        return false;
    };
}

void OptionsWindow::Load()
{
    LayOutSmallWindow(form, 6495, 4185,
                      {{&Frame1, 120, 120, 6255, 2055},
                       {&Label3, 360, 360, 5775, 855},
                       {&lblSetSave, 840, 1200, 4455, 375},
                       {&txtSetSave, 5280, 1200, 375, 345},
                       {&lblSetDays, 840, 1680, 4455, 375},
                       {&txtSetDays, 5280, 1680, 375, 360},
                       {&Frame2, 120, 2400, 6255, 1215},
                       {&cmdClean, 360, 2640, 2175, 255},
                       {&Label4, 2760, 2640, 3615, 375},
                       {&Check1, 360, 3120, 255, 255},
                       {&Label1, 720, 3120, 5535, 375},
                       {&cmdOK, 1680, 3720, 1215, 375},
                       {&cmdCancel, 3600, 3720, 1215, 375}});
    ScaleFonts({&cmdClean, &cmdOK, &cmdCancel, &Label3, &lblSetSave, &lblSetDays, &Label4, &Label1, &Check1},
               Display.PanelFontSize1);
    ScaleFonts({&txtSetSave, &txtSetDays}, Display.PanelFontSize2);
    // ShowLimits runs before the priors are taken: its texts store the limits back through the
    // Change handlers, and the priors then match what the boxes hold.
    ShowLimits();
    Label3.SetCaption("Set the number and/or age of the files saved in the Library. Check or uncheck the Library "
                      "Guest Mode. Then click 'OK' or the prior settings are retained.");
    PriorMaxDays = Settings.MaxDialogueDays;
    PriorMaxFiles = Settings.MaxDialogueFiles;
    Check1.SetValue(Settings.GuestMode ? 1 : 0);
    // Reading the check box back makes Settings.GuestMode match what the box shows.
    Settings.GuestMode = Check1.Value() == 1;
    PriorGuestMode = Settings.GuestMode;
    lblSetSave.SetCaption("Set maximum saved files between " + std::to_string(LeastDialogueFiles) + " and " +
                          std::to_string(MostDialogueFiles) + " files");
    lblSetDays.SetCaption("Set maximum saved days between " + std::to_string(LeastDialogueDays) + " and " +
                          std::to_string(MostDialogueDays) + " days");
    // The Library is listed before its state is read below and in Ok.
    ListDialogueLibrary();
    if (DialogueLibrary.ListingFailed) {
        // A Library that cannot be listed is not an empty one, and Clean
        // could not tell what it deletes.
        cmdClean.SetEnabled(false);
        Label4.SetCaption("The Library could not be listed.");
    } else if (DialogueLibrary.DialogueCount == 0) {
        cmdClean.SetEnabled(false);
        Label4.SetCaption("There are no files to clean.");
    }
}

// Shows the limits in the boxes; their Change handling stores them again.
void OptionsWindow::ShowLimits()
{
    std::int16_t files = Settings.MaxDialogueFiles, days = Settings.MaxDialogueDays;
    txtSetSave.SetText(std::to_string(files));
    txtSetDays.SetText(std::to_string(days));
}

void OptionsWindow::Ok()
{
    // Out-of-range limits are forced into range before any comparison, so a days box left empty is
    // compared as LeastDialogueDays.
    Settings.MaxDialogueDays = std::clamp<std::int16_t>(Settings.MaxDialogueDays, LeastDialogueDays, MostDialogueDays);
    Settings.MaxDialogueFiles = std::clamp<std::int16_t>(Settings.MaxDialogueFiles, LeastDialogueFiles,
                                                         MostDialogueFiles);
    const auto& lib = DialogueLibrary;
    std::string question;
    if (lib.ListingFailed) {
        // What the Library holds is not known: a limit lowered below the one
        // the window opened with may delete Dialogues the old limits keep.
        if (Settings.MaxDialogueFiles < PriorMaxFiles || Settings.MaxDialogueDays < PriorMaxDays)
            question =
                "The Dialogue Library could not be listed, so the number and age of the Dialogues saved in "
                "it are not known. With the new, lower limits, any Dialogues beyond them may be deleted the next "
                "time the program starts. Are you certain you wish to set those limits?";
    } else if (Settings.MaxDialogueFiles < lib.DialoguesHeld ||
               // An emptied library has no age to exceed, whatever the last
               // listing left.
               (lib.DialogueCount > 0 && lib.OldestDialogueAge > Settings.MaxDialogueDays)) {
        question = "This procedure will delete one or more Dialogues from the Library. Are you certain you wish to "
                   "delete those Dialogues?";
    }
    // Any answer but Yes, including Cancel, restores both limits and shows them again; Guest Mode
    // keeps its new value and the window stays open.
    if (!question.empty() &&
        MsgBox(question, Mb::YesNoCancel | Mb::Critical | Mb::DefaultButton2, "Delete Dialogues") != Mb::Yes) {
        Settings.MaxDialogueDays = PriorMaxDays;
        Settings.MaxDialogueFiles = PriorMaxFiles;
        ShowLimits();
        return;
    }
    // Ok and Cancel both end by hiding the form and calling CloseProgram.
    form.Hide();
    CloseProgram();
}

void OptionsWindow::Cancel()
{
    // All three values return to what Load recorded, whatever the boxes were edited to.
    Settings.MaxDialogueFiles = PriorMaxFiles;
    Settings.MaxDialogueDays = PriorMaxDays;
    Settings.GuestMode = PriorGuestMode;
    form.Hide();
    CloseProgram();
}

void OptionsWindow::Clean()
{
    // Every Dialogue the Library holds, also those a run that reset the
    // limits does not rank.
    const int count = DialogueLibrary.DialoguesHeld;
    // The count was read before anything is deleted, so the question shows the number about to go.
    if (MsgBox("This will delete all the Dialogues from the Library, a total of " + std::to_string(count) + " files." +
                   CrLf2 + "Are you certain you wish to delete all the Dialogues?",
               Mb::YesNoCancel | Mb::Critical | Mb::DefaultButton2, "Delete All Dialogues") != Mb::Yes) {
        cmdCancel.SetFocus();
        return;
    }
    // The Reader is asked to unload and the list map is refilled before any file is deleted.
    ReaderCoupling.RequestReaderUnload();
    FillDialogueListMap();
    try {
        DeleteAllDialoguePairs();
    } catch (const KvrError& e) {
        MsgBox("Error " + std::to_string(e.Number()) +
                   " attempting to delete a file from the Dialogue Library. Because the Library has become "
                   "corrupted, it is necessary for you to repair it. Open the 'User's Manual' from the Corvane "
                   "program group and review the section, 'Repairing the Dialogue Library'.",
               Mb::OkOnly | Mb::Exclamation, "Dialogue Library Corrupted");
        // On failure Clean stays enabled and the Library is not listed again.
        return;
    }
    // Ok's age check reads DialogueCount from this new listing.
    ListDialogueLibrary();
    ReaderCoupling.ForgetLostDialogueMark();
    cmdCancel.SetFocus();
    cmdClean.SetEnabled(false);
    Label4.SetCaption("All Dialogues have been deleted.");
}

}  // namespace

void OpenOptionsWindow()
{
    // The focus starts on Cancel rather than on the default OK button.
    ShowLoaded(window).cmdCancel.SetFocus();
}

Form* OptionsForm()
{
    return FormOf(window);
}

void UnloadOptionsWindow()
{
    window.reset();
}

}  // namespace kvr
