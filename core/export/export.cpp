#include "core/export/export.h"

#include "core/dialogue_library/dialogue_library.h"
#include "core/folders/folders.h"
#include "core/folders/install_layout.h"
#include "platform/base/cp1252.h"
#include "platform/base/errors.h"
#include "platform/base/msgbox.h"
#include "platform/base/text_editor.h"

namespace kvr {
namespace {

const std::string kExportFile = InstallLayout::InTop(InstallLayout::ExportFile);

std::string ExportText(const LocalDateTime& date, const std::string& text)
{
    const std::string crlf = "\r\n";
    return "Corvane Ismerel" + crlf + WeekdayTimeText(date, true) + ", " + MonthDayYearText(date) + crlf + crlf + crlf +
           text + crlf + crlf + crlf + "Psychological Self-Reflection with the Corvane Ismerel Tessivar" + crlf +
           "\"The Power of Your Inspiration is in the Worth that You Give It\"" + crlf + PublisherLine + crlf;
}

}  // namespace

void ExportToNotepad(const LocalDateTime& DateValue, const std::string& Text)
{
    try {
        std::string path = InstallPath(kExportFile);
        // A fresh file each time: an editor still holding the last export
        // keeps reading its own copy.
        DeleteExportFile();
        // The desktop's editor reads the system's character set, UTF-8.
        ReplaceFile(path, Cp1252ToUtf8(ExportText(DateValue, Text)), FileAccess::Private);
        StartTextEditor(path);
    } catch (const std::exception& e) {
        MsgBox("Error " + std::to_string(ErrorNumber(e)) + " encountered attempting to open Notepad.",
               Mb::OkOnly | Mb::Exclamation, "Save File Error");
    }
}

void DeleteExportFile()
{
    if (Folders.InstallDir.empty())
        return;
    const std::string path = InstallPath(kExportFile);
    try {
        if (FileExists(path))
            Kill(path);
    } catch (const std::exception&) {
        // Left for the next export to replace.
    }
}

}  // namespace kvr
