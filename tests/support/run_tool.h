#pragma once
// Runs a tool with an argument vector (no shell) and waits for it; returns
// its exit status, or -1 when it could not be started.
#include <string>
#include <vector>

namespace kvr::test {

int RunTool(const std::vector<std::string>& argv);

// The text of a PDF file as pdftotext lays it out, pages separated by '\f'.
std::string PdfText(const std::string& pdfPath);

}  // namespace kvr::test
