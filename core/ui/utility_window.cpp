/*
 * Builds the utilities window, a hub of three buttons: two hide it and open the Library Options or
 * Display Size window, and the third shows the About box. ShowLoaded builds and loads the window
 * once per run, and after that it is only shown. UnloadSettingsWindows drops it together with the
 * other two settings windows. Leaving it by About or by closing it hides it and calls
 * CloseProgram.
 */
#include "core/display/display.h"
#include "core/program.h"
#include "core/ui/captions.h"
#include "core/ui/settings_windows.h"
#include "core/ui/small_window.h"
#include "core/ui/startup.h"
#include "platform/base/msgbox.h"
#include "platform/base/run_owned.h"

#include <memory>

namespace kvr {
namespace {

struct UtilityWindow {
    Form form{"frmUtility"};
    Label Frame1{form, "Frame1"};
    CommandButton cmdOptions{form, "cmdOptions", std::string(settings_caption::LibraryOptions)};
    CommandButton cmdResize{form, "cmdResize", std::string(settings_caption::DisplaySize)};
    CommandButton cmdAbout{form, "cmdAbout", std::string(settings_caption::About)};

    UtilityWindow();
    void Load();
    void About();
};

RunOwned<UtilityWindow> window;

std::string AboutText()
{
    const std::string& v = Program.VersionString;
    const std::string crlf = "\r\n";
    // The program name on the first line is followed by the version string's first character, so a
    // version string "4.2" puts "4" there.
    return "Corvane Ismerel " + v.substr(0, 1) + " for Windows" + crlf + "Corvane Orvessine" + crlf + "Version " + v +
           crlf + crlf + "A Program for Psychological Self-Reflection" + crlf +
           "Powered by the Corvane Technology Tessivar" + crlf + " A 'Veyrolith' Application" + crlf +
           "For All Windows 95 and Later" + crlf + crlf + "Published by Corvane Technology" + crlf +
           "This edition runs on Linux desktops with Qt 6.";
}

UtilityWindow::UtilityWindow()
{
    form.SetCaption("Corvane Ismerel Utilities");
    form.SetBackColor({192, 192, 192});
    Frame1.SetBorder(true);
    Frame1.SetBackColor({0, 128, 128});
    for (CommandButton* b : {&cmdOptions, &cmdResize, &cmdAbout})
        b->SetFont(SmallWindowFont());
    // About is both the default and the cancel button, so Enter and Escape alike show the About
    // box and then close the program.
    form.SetDefaultButton(&cmdAbout);
    form.SetCancelButton(&cmdAbout);
    cmdOptions.Click = [this] {
        form.Hide();
        OpenOptionsWindow();
    };
    cmdResize.Click = [this] {
        form.Hide();
        OpenDisplaySizeWindow();
    };
    cmdAbout.Click = [this] { About(); };
    // Closing from the title bar takes the same way out as About: the window is hidden, then
    // CloseProgram runs.
    form.QueryUnload = [this] {
        form.Hide();
        CloseProgram();
        return false;
    };
}

void UtilityWindow::Load()
{
    // Three buttons of equal width, one above the other, inside the frame.
    LayOutSmallWindow(form, 3465, 2160,
                      {{&Frame1, 120, 120, 3135, 1515},
                       {&cmdOptions, 300, 300, 2775, 255},
                       {&cmdResize, 300, 720, 2775, 255},
                       {&cmdAbout, 300, 1080, 2775, 375}});
    // Only from display size 1 up does ScaleFonts replace the buttons' fonts; at size 0 they keep
    // the font the constructor gave them.
    ScaleFonts({&cmdOptions, &cmdResize, &cmdAbout}, Display.PanelFontSize1);
}

void UtilityWindow::About()
{
    form.Hide();
    MsgBox(AboutText(), Mb::OkOnly | Mb::Information, "About the Corvane Ismerel Program");
    CloseProgram();
}

}  // namespace

void OpenUtilityWindow()
{
    // Focus goes to About on every opening, matching its role as default button.
    ShowLoaded(window).cmdAbout.SetFocus();
}

Form* UtilityForm()
{
    return FormOf(window);
}

void UnloadSettingsWindows()
{
    window.reset();
    UnloadDisplaySizeWindow();
    UnloadOptionsWindow();
}

}  // namespace kvr
