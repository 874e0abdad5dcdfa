#pragma once
// Runs a tool with an argument vector (no shell) and waits for it; returns
// its exit status, or -1 when it could not be started.
#include <string>
#include <vector>

namespace kvr::test {

int RunTool(const std::vector<std::string>& argv);

// An argument vector or environment as exec takes it: pointers into the
// strings (which must outlive them), ending in a null pointer.
std::vector<char*> ExecVector(std::vector<std::string>& strings);

// A program started with an argument vector (no shell) in a folder, with
// exactly the environment given; its standard error goes to a file. It is
// killed when the object goes while it still runs.
class ChildProgram {
public:
    ChildProgram(const std::vector<std::string>& argv, const std::string& folder,
                 const std::vector<std::string>& environment);
    ~ChildProgram();
    ChildProgram(const ChildProgram&) = delete;
    ChildProgram& operator=(const ChildProgram&) = delete;

    // Waits at most this long: the exit status, 128 + n when signal n ended
    // it, or -1 while it still runs.
    int Wait(double seconds);
    void Signal(int signal);
    std::string StandardError() const;

private:
    int pid_ = -1;
    int status_ = -1;
    std::string errors_;
};

// Makes a setup folder of links to the build's setup files, where a small
// real program (/bin/true) stands in for the main program and the
// uninstaller, which are large in the test build.
void LinkSetupFolder(const std::string& folder);

// The text of a PDF file as pdftotext lays it out, pages separated by '\f'.
std::string PdfText(const std::string& pdfPath);

}  // namespace kvr::test
