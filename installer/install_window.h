#pragma once
// The install wizard frmInstall: welcome, the end user license agreement,
// for a new installation four message pages and the terms of use, the
// installation run with its log, the completion page and the exit. One main
// button leads from step to step; the second button ends the installer at
// every step until the installation starts.
#include <string>

namespace kvr {

class Form;

enum class Step {
    Welcome = -1,
    Agreement = 0,  // new installation
    // The four message pages of a new installation, read one after another.
    Message1 = 1,
    Message2 = 2,
    Message3 = 3,
    Message4 = 4,
    Ready = 5,            // the terms of use, or the re-installation notice
    AgreementUpdate = 8,  // update
    Installed = 9,        // the run is over: Finish
    Completed = 10,       // the completion page: Exit
};

// One instance, Wizard. Owner: the wizard's events; LoadEula sets
// AgreementText.
struct WizardValues {
    Step WizardState = Step::Welcome;
    std::string AgreementText;
};
extern WizardValues Wizard;

// Loads the wizard (its caption taken from the background window) and
// shows it without waiting.
void ShowInstallWindow();
void UnloadInstallWindow();
Form* InstallForm();

// Reads and decodes the agreement of the setup folder into AgreementText;
// a failure is reported and ends the installer.
void LoadEula();

}  // namespace kvr
