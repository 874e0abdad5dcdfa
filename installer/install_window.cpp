/*
 * The install wizard's single window, whose controls and texts are driven by the one shared
 * Wizard.WizardState. A click on the main button goes through InstallClick, which chooses a
 * handler by the current step. Each handler relabels the controls, swaps the text and sets the
 * next step, while clicks on the text page through the message pages. Button and text clicks run
 * inside RunInstallerEvent, so an exception becomes an error box and the installer's end is
 * caught. The window exists from ShowInstallWindow to UnloadInstallWindow, and while it exists it
 * shows the install log through the SetLogView callbacks set in Load.
 */
#include "installer/install_window.h"

#include "core/folders/folders.h"
#include "core/folders/install_layout.h"
#include "core/ui/design_table.h"
#include "installer/background_window.h"
#include "installer/captions.h"
#include "installer/eula.h"
#include "installer/install_log.h"
#include "installer/install_sequence.h"
#include "installer/installer_startup.h"
#include "installer/installer_state.h"
#include "installer/wizard_texts.h"
#include "platform/base/errors.h"
#include "platform/base/files.h"
#include "platform/base/msgbox.h"
#include "platform/base/run_owned.h"
#include "platform/base/screen.h"
#include "platform/qt/app.h"
#include "platform/qt/forms.h"

#include <filesystem>
#include <memory>

namespace kvr {

// The one wizard state, read and written by every handler below; LoadEula fills AgreementText.
WizardValues Wizard;

namespace {

// Background schemes: navy for the welcome page and the run, teal for the agreement pages, and
// brown on the labels of an error completion page.
constexpr Rgb kNavy{0, 0, 128};
constexpr Rgb kTeal{0, 128, 128};
constexpr Rgb kBrown{128, 64, 0};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kLightYellow{255, 255, 224};
// The large size is used for the welcome, message and re-installation pages; the small size for
// the agreement, the terms and the log.
constexpr float kLargeText = 12;
constexpr float kSmallText = 9.75f;

// Shown beside the main button while the agreement is on screen; AgreeNew replaces it with the
// message-page line.
const char* const kAgreeLine = "I have read the agreement and accept the conditions.";

// Members are initialised in declaration order, so form comes first and each control, bound to it
// by name, is built after it.
struct InstallWindow {
    Form form{"frmInstall"};
    Label lblNotice{form, "lblNotice"};
    TextBox txtInstall{form, "txtInstall"};
    Label lblProgress{form, "lblProgress"};
    Label lblCommand{form, "lblCommand"};
    Label lblInstall{form, "lblInstall"};
    CommandButton cmdInstall{form, "cmdInstall", "Continue"};
    Label lblNoInstall{form, "lblNoInstall"};
    CommandButton cmdNoInstall{form, "cmdNoInstall", "Do Not Install"};
    Label Label1{form, "Label1"};

    InstallWindow();
    void Load();
    void ApplyScheme(Rgb back);
    void SetTextSize(float size);
    void InstallClick();
    void TextClick();
    void Continue();
    void AgreeNew();
    void AgreeUpdate();
    void Install();
    void Finish();
    void Exit();
    void TextFocus();
    bool CloseAsked();
    void ShowMessagePage(Step page, Rgb color);
};

// Empty before ShowInstallWindow and after UnloadInstallWindow; InstallForm returns null then.
RunOwned<InstallWindow> window;

InstallWindow::InstallWindow()
{
    // The log names the folders as the file system has them.
    form.SetTextsNamePaths(true);
    form.SetBorderStyle(BorderStyle::FixedSingle);
    form.SetBackColor({192, 192, 192});
    form.SetFont({"MS Sans Serif", 8.25f, true, false});
    // Each entry gives a control's left, top, width and height; the two button rows (tops 4800 to
    // 5460) lie inside lblCommand's band, which runs from 4560 to 6015.
    PlaceControls({{&lblNotice, 240, 240, 8535, 375},
                   {&txtInstall, 240, 720, 8535, 3135},
                   {&lblProgress, 240, 3960, 8535, 405},
                   {&lblCommand, 240, 4560, 8535, 1455},
                   {&lblInstall, 720, 4860, 5700, 360},
                   {&cmdInstall, 6720, 4800, 1575, 375},
                   {&lblNoInstall, 720, 5460, 5775, 375},
                   {&cmdNoInstall, 6720, 5400, 1575, 375},
                   {&Label1, 3960, 2880, 1215, 495}},
                  1.0);
    lblNotice.SetBorder(true);
    lblNotice.SetFont({"MS Sans Serif", kSmallText, true, false});
    lblNotice.SetForeColor({192, 255, 255});
    // A read-only, scrolling display with an arrow pointer, so it does not look editable.
    txtInstall.SetMultiLine(true);
    txtInstall.SetVerticalScrollBar(true);
    txtInstall.SetReadOnly(true);
    txtInstall.SetMousePointer(MousePointer::Arrow);
    txtInstall.SetForeColor(kWhite);
    lblProgress.SetBorder(true);
    lblProgress.SetFont({"MS Sans Serif", kSmallText, false, false});
    lblProgress.SetForeColor({255, 255, 192});
    lblCommand.SetBorder(true);
    lblInstall.SetTransparent(true);
    lblInstall.SetAutoSize(true);
    lblInstall.SetForeColor(kWhite);
    lblInstall.SetFont({"MS Sans Serif", kSmallText, true, false});
    lblNoInstall.SetTransparent(true);
    lblNoInstall.SetForeColor({224, 224, 224});
    lblNoInstall.SetFont({"MS Sans Serif", kSmallText, true, false});
    lblNoInstall.SetCaption("Do not install the program.");
    for (CommandButton* b : {&cmdInstall, &cmdNoInstall})
        b->SetFont({"MS Sans Serif", kSmallText, true, false});
    Label1.SetVisible(false);

    // Only these two clicks and the text's click go through RunInstallerEvent; the focus and mouse
    // handlers below do not.
    cmdInstall.Click = [this] { RunInstallerEvent([this] { InstallClick(); }); };
    cmdNoInstall.Click = [] { RunInstallerEvent([] { EndInstaller(); }); };
    txtInstall.Click = [this] { RunInstallerEvent([this] { TextClick(); }); };
    txtInstall.GotFocus = [this] { TextFocus(); };
    // MouseDown puts the caret at the start and MouseUp clears the length, so a click or drag
    // leaves nothing selected.
    txtInstall.MouseDown = [this](Mouse, ShiftKey, float, float) { txtInstall.SetSelStart(0); };
    txtInstall.MouseUp = [this](Mouse, ShiftKey, float, float) { txtInstall.SetSelLength(0); };
    form.QueryUnload = [this] { return CloseAsked(); };
}

void InstallWindow::Load()
{
    ScreenSize screen = Screen();
    const double width = 9015, height = 6255;
    // Centred across, but set lower than centre: on a screen 15000 high the top is (15000 - 6255)
    // / 1.5 = 5830 rather than 4372.
    form.Move((screen.Width - width) / 2, (screen.Height - height) / 1.5, width, height);
    // The outer design size is turned into a client size, so the content area matches the design.
    const SizeTwips inner = DesignInnerSize(width, height);
    form.SetClientSize(inner.Width, inner.Height);
    SetTextSize(kLargeText);
    Wizard.WizardState = Step::Welcome;
    form.SetCaption(BackgroundCaption());
    lblInstall.SetVisible(false);
    cmdInstall.SetCaption("Continue");
    lblNotice.SetCaption("Welcome!");
    lblProgress.SetCaption("Installation is not enabled. Click 'Continue' to proceed.");
    ApplyScheme(kNavy);
    txtInstall.SetText(Installer.UpdateInstall ? WizardText::WelcomeUpdate() : WizardText::WelcomeNew());
    // First callback: the whole log replaces the text and the caret moves to its end. Second:
    // progress is drawn as bars, e.g. 5 gives "|||||". Third: events are only pumped.
    SetLogView({[this] {
                    txtInstall.SetText(Installer.InstallLog);
                    txtInstall.SetSelStart(txtInstall.TextLength());
                    DoEvents();
                },
                [this](int bars) { lblProgress.SetCaption(std::string(static_cast<std::size_t>(bars), '|')); },
                [] { DoEvents(); }});
}

void InstallWindow::ApplyScheme(Rgb back)
{
    // Only these four framing controls take the scheme; the buttons and transparent labels keep
    // their colours.
    for (Control* c : std::initializer_list<Control*>{&lblNotice, &txtInstall, &lblProgress, &lblCommand})
        c->SetBackColor(back);
}

void InstallWindow::SetTextSize(float size)
{
    txtInstall.SetFont({"MS Sans Serif", size, false, false});
}

void InstallWindow::InstallClick()
{
    // Only Finish sets this caption, and it also sets Step::Completed, which the switch below does
    // not handle; without this check the last click would do nothing.
    if (cmdInstall.Caption() == "Exit") {
        Exit();
        return;
    }
    // The message pages and Completed are not handled here; TextClick moves through the message
    // pages.
    switch (Wizard.WizardState) {
    case Step::Welcome: Continue(); break;
    case Step::Agreement: AgreeNew(); break;
    case Step::AgreementUpdate: AgreeUpdate(); break;
    case Step::Ready: Install(); break;
    case Step::Installed: Finish(); break;
    default: break;
    }
}

// The main button is disabled while LoadEula reads the agreement, so a second click cannot enter
// this step twice. The step is first set to Agreement and then corrected for an update on the last
// line.
void InstallWindow::Continue()
{
    Wizard.WizardState = Step::Agreement;
    cmdInstall.SetEnabled(false);
    LoadEula();
    lblInstall.SetCaption(kAgreeLine);
    lblInstall.SetVisible(true);
    cmdInstall.SetCaption("I Agree");
    cmdNoInstall.SetCaption(std::string(install_caption::DoNotAgree));
    cmdInstall.SetEnabled(true);
    cmdNoInstall.SetFocus();
    lblProgress.SetCaption("Installation is not enabled. Waiting for your agreement to proceed.");
    lblNotice.SetCaption("End User Software License Agreement");
    SetTextSize(kSmallText);
    txtInstall.SetText(Wizard.AgreementText);
    Wizard.WizardState = Installer.UpdateInstall ? Step::AgreementUpdate : Step::Agreement;
}

// The Step value doubles as the page number: Message3 asks for MessagePage(3).
void InstallWindow::ShowMessagePage(Step page, Rgb color)
{
    Wizard.WizardState = page;
    txtInstall.SetForeColor(color);
    // The pages' texts are numbered as their steps, 1 to 4.
    txtInstall.SetText(WizardText::MessagePage(static_cast<int>(page)));
}

// Leads to message page 1 in light yellow. Install stays disabled, and its line hidden, until
// TextClick has passed page 4 and reached Ready.
void InstallWindow::AgreeNew()
{
    lblNotice.SetCaption(WizardText::UserAgreementTitle());
    SetTextSize(kLargeText);
    ShowMessagePage(Step::Message1, kLightYellow);
    lblProgress.SetCaption("Installation is not enabled. Waiting for you to read the agreement.");
    cmdInstall.SetCaption("Install");
    cmdInstall.SetEnabled(false);
    lblInstall.SetVisible(false);
    lblInstall.SetCaption("I have read the message and agree to its provisions.");
    cmdNoInstall.SetCaption("Do Not Install");
    ApplyScheme(kTeal);
}

// An update skips the message pages and the terms: the step is Ready at once, so the next main
// click installs.
void InstallWindow::AgreeUpdate()
{
    Wizard.WizardState = Step::Ready;
    lblNotice.SetCaption(WizardText::ReinstallationTitle());
    SetTextSize(kLargeText);
    txtInstall.SetText(WizardText::ReinstallationNotice());
    lblProgress.SetCaption("Installation is enabled. Click 'Install' to proceed.");
    cmdInstall.SetCaption("Install");
    cmdNoInstall.SetCaption("Do Not Install");
    ApplyScheme(kTeal);
}

// Hiding cmdNoInstall here is what CloseAsked reads to tell that the run has started.
void InstallWindow::Install()
{
    lblNotice.SetCaption("Corvane Ismerel Installation Procedures");
    lblProgress.SetCaption("Installation in progress . . .");
    txtInstall.SetText("");
    SetTextSize(kSmallText);
    cmdInstall.SetEnabled(false);
    for (Control* c : std::initializer_list<Control*>{&lblInstall, &cmdNoInstall, &lblNoInstall})
        c->SetVisible(false);
    ApplyScheme(kNavy);
    // Events are pumped so that the cleared page and the hourglass are drawn before InstallSystem
    // runs on this thread.
    SetHourglass(true);
    DoEvents();
    DoEvents();
    // Runs to its end before returning; meanwhile its log reaches the text box through the
    // callbacks set in Load.
    InstallSystem();
    Wizard.WizardState = Step::Installed;
    SetHourglass(false);
    cmdInstall.SetCaption("Finish");
    cmdInstall.SetEnabled(true);
    cmdInstall.SetFocus();
    if (Installer.InstallErrors) {
        // The page says what the log above it says.
        lblNotice.SetCaption("Corvane Ismerel Installation is Incomplete");
        lblProgress.SetCaption("Installation is incomplete with errors. Click 'Finish'.");
        return;
    }
    lblNotice.SetCaption("Corvane Ismerel Installation is Complete");
    lblProgress.SetCaption("Installation is complete. Click 'Finish'.");
}

// Errors take precedence over the new and update pages; in every case the main button becomes Exit
// and the step Completed.
void InstallWindow::Finish()
{
    if (Installer.InstallErrors) {
        for (Label* l : {&lblNotice, &lblProgress}) {
            l->SetBackColor(kBrown);
            l->SetForeColor(kWhite);
        }
        lblNotice.SetCaption("! ! Notice Regarding Installation Errors ! !");
        lblProgress.SetAlignment(TextAlignment::Right);
        lblProgress.SetCaption("Installation errors encountered.");
        txtInstall.SetText(WizardText::CompletionWithErrors());
    } else if (!Installer.UpdateInstall) {
        lblNotice.SetCaption("New Corvane Ismerel Installed");
        txtInstall.SetText(WizardText::CompletionNew());
        lblProgress.SetCaption("Installation is complete.");
    } else {
        lblNotice.SetCaption("Updated Corvane Ismerel Installed");
        txtInstall.SetText(WizardText::CompletionUpdate());
        lblProgress.SetCaption("Installation is complete.");
    }
    cmdInstall.SetCaption("Exit");
    // The setup folder's file system is left free (a removable medium can go).
    std::error_code ec;
    // With the error_code overload, a failed change of folder does not throw, and the step is
    // still set.
    std::filesystem::current_path(Folders.WinDrive, ec);
    Wizard.WizardState = Step::Completed;
}

// After a run with errors, the log and the repair instructions are opened before the installer
// ends.
void InstallWindow::Exit()
{
    if (Installer.InstallErrors) {
        ShowInstallLog();
        ShowRepairInstructions();
    }
    EndInstaller();
}

// Pages 2 to 4 are shown in white (page 1 was light yellow). A click on page 4 shows the terms and
// enables Install; after completion a click reopens the log.
void InstallWindow::TextClick()
{
    switch (Wizard.WizardState) {
    case Step::Message1: ShowMessagePage(Step::Message2, kWhite); break;
    case Step::Message2: ShowMessagePage(Step::Message3, kWhite); break;
    case Step::Message3: ShowMessagePage(Step::Message4, kWhite); break;
    case Step::Message4:
        Wizard.WizardState = Step::Ready;
        SetTextSize(kSmallText);
        txtInstall.SetText(WizardText::TermsOfUse());
        lblProgress.SetCaption("Installation is enabled. Waiting for your selection.");
        cmdInstall.SetEnabled(true);
        lblInstall.SetVisible(true);
        break;
    case Step::Completed: ShowInstallLog(); break;
    default: break;
    }
}

// The text never keeps the focus while a button can take it.
void InstallWindow::TextFocus()
{
    if (cmdNoInstall.Enabled() && cmdNoInstall.Visible())
        cmdNoInstall.SetFocus();
    else if (cmdInstall.Enabled() && cmdInstall.Visible())
        cmdInstall.SetFocus();
}

// The close box ends the installer until the run starts; then it is refused.
bool InstallWindow::CloseAsked()
{
    // The end is requested through RunInstallerEvent, so the InstallerEnded from EndInstaller is
    // caught there and not inside the form's close handling.
    if (!cmdNoInstall.Visible())
        return true;
    RunInstallerEvent([] { EndInstaller(); });
    return false;
}

}  // namespace

// The owner is set before Load and Show, and the focus goes to the refusing button once the form
// is shown.
void ShowInstallWindow()
{
    window = std::make_unique<InstallWindow>();
    window->form.SetOwner(BackgroundForm());
    window->Load();
    window->form.Show();
    window->cmdNoInstall.SetFocus();
}

// The log view is cleared first because its callbacks capture the window, which is destroyed next.
void UnloadInstallWindow()
{
    SetLogView({});
    window.reset();
}

Form* InstallForm()
{
    return window ? &window->form : nullptr;
}

// The agreement's bytes are read from the setup folder and decoded; any std::exception is reported
// by its error number and ends the installer.
void LoadEula()
{
    SetHourglass(true);
    DoEvents();
    try {
        Wizard.AgreementText = DecodeAgreement(ReadAllBytes(Installer.SetupDir + InstallLayout::Agreement));
    } catch (const std::exception& e) {
        SetHourglass(false);
        MsgBox("DESIGN ERROR " + std::to_string(ErrorNumber(e)) + " loading and decrypting the Eula.",
               Mb::OkOnly | Mb::Exclamation, "Cannot Load Eula");
        EndInstaller();
    }
    SetHourglass(false);
}

}  // namespace kvr
