#pragma once
// The setup files locator frmPath ("Location of Setup Files"): the user
// picks a mounted file system and a folder, and the window says at once
// whether the folder holds the main program's file. Continue accepts the
// last folder where it was found; Cancel offers to end the installation.
namespace kvr {

class Form;

// Shows the window modally, opened on StartDrive; returns once Continue has
// set SetupDir, or ends the installer.
void LocateSetupFiles();
// The window while it is loaded, or nullptr.
Form* PathForm();

}  // namespace kvr
