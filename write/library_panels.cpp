// The library panels Help, Know and Retrieve ask the Read window to show the
// Information, Knowledge (Advanced Knowledge on the right button of Know) or
// Dialogue Library; the panel of the library shown stays inset until the
// Read window closes. The right button of Help opens the Utilities window,
// that of Retrieve the Library Options window.
#include "core/program.h"
#include "core/reader_coupling.h"
#include "core/ui/settings_windows.h"
#include "platform/base/msgbox.h"
#include "platform/qt/app.h"
#include "write/write_colors.h"
#include "write/write_window.h"

namespace kvr {

void WriteWindow::ConnectLibraryPanels()
{
    cmdHelp.MouseDown = [this](Mouse button, ShiftKey, float, float) {
        settingsClick_ = button == Mouse::Right;
        if (button == Mouse::Right)
            OpenSettingsWindow(cmdHelp);
        else if (cmdHelp.BevelOuter() != Bevel::Inset)
            SetLibraryBevels(cmdHelp);
    };
    cmdRetrieve.MouseDown = [this](Mouse button, ShiftKey, float, float) {
        settingsClick_ = button == Mouse::Right;
        if (button == Mouse::Right)
            OpenSettingsWindow(cmdRetrieve);
        else if (cmdRetrieve.BevelOuter() != Bevel::Inset)
            SetLibraryBevels(cmdRetrieve);
    };
    cmdKnow.MouseDown = [this](Mouse button, ShiftKey, float, float) {
        if (cmdKnow.BevelOuter() == Bevel::Inset)
            return;
        if (button == Mouse::Left)
            s.KnowTarget = LibraryId::Knowledge;
        else if (button == Mouse::Right)
            s.KnowTarget = LibraryId::AdvancedKnowledge;
        SetLibraryBevels(cmdKnow);
    };
    cmdHelp.Click = [this] { LibraryClick(LibraryId::Information); };
    cmdKnow.Click = [this] { LibraryClick(s.KnowTarget); };
    cmdRetrieve.Click = [this] { LibraryClick(LibraryId::Dialogue); };
}

void WriteWindow::SetLibraryBevels(Panel3D& pressed)
{
    for (Panel3D* p : {&cmdHelp, &cmdKnow, &cmdRetrieve})
        p->SetBevelOuter(p == &pressed ? Bevel::Inset : Bevel::Raised);
}

// The right button of Help or Retrieve: the Write window steps aside for the
// Utilities or Library Options window, whose every way out ends the
// program; an unfinished Dialogue is kept for the next start first.
void WriteWindow::OpenSettingsWindow(Panel3D& panel)
{
    const bool help = &panel == &cmdHelp;
    if (ReaderCoupling.ReaderLibrary != LibraryId::None) {
        MsgBox(help ? "You must first close the Read window before you right-click to open the Utilities window."
                    : "You must first close the Read window before you right-click to open the Library Options "
                      "window.",
               Mb::OkOnly | Mb::Information, "Corvane Ismerel Help");
        return;
    }
    Program.RunState = Run::SettingsWindowOpen;
    const bool typing = txtMirror.Enabled();
    txtMirror.SetEnabled(false);
    if (!KeepUnfinishedDialogue()) {
        // Back to the Dialogue that could not be kept.
        Program.RunState = Run::Running;
        txtMirror.SetEnabled(typing);
        return;
    }
    form.Hide();
    if (help)
        OpenUtilityWindow();
    else
        OpenOptionsWindow();
}

void WriteWindow::LibraryClick(LibraryId library)
{
    const LibraryId shown = ReaderCoupling.ReaderLibrary;
    const bool know = library == LibraryId::Knowledge || library == LibraryId::AdvancedKnowledge;
    if (know ? (shown == LibraryId::Knowledge || shown == LibraryId::AdvancedKnowledge) : shown == library)
        return;
    // The click of a right button on Help or Retrieve belongs to the settings
    // window it opened, or refused to open while the Read window shows a
    // library: it asks for no library.
    if (!know && (Program.RunState == Run::SettingsWindowOpen || settingsClick_))
        return;
    // No Read window is loaded to show a library: the Write window stays as
    // it is and its panel comes back up.
    if (!ReaderCoupling.SetReader) {
        for (Panel3D* p : {&cmdHelp, &cmdKnow, &cmdRetrieve})
            p->SetBevelOuter(Bevel::Raised);
        return;
    }
    SetHourglass(true);
    ReaderCoupling.ReaderState = Reader::Opening;
    form.SetWindowState(WindowState::Minimized);
    OpenRequest& request = RequestOf(library).Open;
    if (request == OpenRequest::None)
        request = OpenRequest::Requested;
    ReaderCoupling.ReaderLibrary = library;
    ReaderCoupling.SetReader();
    SetHourglass(false);
    hover.EndHint();
}

}  // namespace kvr
