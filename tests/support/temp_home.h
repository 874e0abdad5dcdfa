#pragma once
// A fresh temporary HOME for one test: HOME and the XDG variables point into
// it (the runtime folder beside HOME, private), the folders are initialised
// from it, and the install folder's subfolders exist.
#include <string>

namespace kvr::test {

class TempHome {
public:
    explicit TempHome(bool layOutInstallFolder = true);
    ~TempHome();
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;

    const std::string& Root() const { return root_; }
    std::string Home() const { return root_ + "/home"; }
    std::string RuntimeDir() const { return root_ + "/runtime"; }
    std::string Install(const std::string& relative = "") const;

private:
    std::string root_;
    std::string savedHome_;
    std::string savedRuntimeDir_;
};

// Whether a TempHome is in force: the folders may then be initialised from
// the environment without reaching the user's own.
bool InTempHome();

// Writes the bytes to a file, creating its folders.
void WriteFile(const std::string& path, const std::string& bytes);
std::string ReadFile(const std::string& path);

}  // namespace kvr::test
