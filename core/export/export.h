#pragma once
// Handing a Dialogue to the desktop's text editor through the export file
// "Dialogue.txt" in the install folder.
#include "platform/base/files.h"

#include <string>

namespace kvr {

// The closing line of an exported or printed Dialogue: the publisher's name
// and web address.
inline const std::string PublisherLine = "Corvane Technology -- www.corvane.example.com";

// Writes the export file (a heading with the date, the text, and a footer;
// every line ends in CR LF; in UTF-8, the typographic quotes and dashes as
// their own characters) and opens it in the text editor. An opener that
// fails is reported like any other failure. The file is left
// for the editor to read and deleted at the next export or by
// DeleteExportFile. Reports its own failure in a message box and returns.
void ExportToNotepad(const LocalDateTime& DateValue, const std::string& Text);

// Deletes the export file when there is one; the program's exit calls this.
// Never fails.
void DeleteExportFile();

}  // namespace kvr
