/*
 * Runs the three start-up font checks and writes the font alias file. CheckFontFiles stores each
 * style's font file in InstallFonts, CheckFontNames reads the face names from those files into the
 * same state, and ProbeFonts hands those names to a font probe. Each check reads what the one
 * before it stored, so they must run in that order. A failing check gathers one paragraph per
 * failed font into a single box, logs it and cancels through the install log's ending, which never
 * returns. Later in the install, WriteFontAlias writes the two face names for the main program.
 */
#include "installer/fontset.h"

#include "core/folders/folders.h"
#include "core/ui/font_probe.h"
#include "core/values/values_file.h"
#include "installer/install_log.h"
#include "installer/installer_state.h"
#include "platform/base/errors.h"
#include "platform/base/files.h"
#include "platform/base/msgbox.h"
#include "platform/qt/fonts.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace kvr {

// The one shared state of the font checks, filled in stages: the files first, then the face names,
// which WriteFontAlias later writes out.
InstallFontState InstallFonts;

namespace {

// The two required fonts; index 0 is never used.
struct RequiredFont {
    const char* File;       // the file name the messages give
    // Quoted only in the messages; the search itself goes by ServingFaces, not by this name.
    const char* UsualFace;  // the face name the file usually gives itself
    // Chooses the style that FindFaceFile asks for; entry 2 is the italic one.
    bool Italic;
};
// Indexed by the checks' loop counters 1 and 2, so kFonts, the problem arrays, FaceFile and
// FaceName share one numbering: 1 is regular, 2 is italic.
const std::array<RequiredFont, 3> kFonts = {
    {{"", "", false}, {"times.ttf", "Times New Roman", false}, {"timesi.ttf", "Times New Roman Italic", true}}};

const std::string kDownloadAddress = "https://www.corvane.example.com/fonts/";
// When the log and the repair instructions open: unattended nothing opens,
// and standard error names them.
std::string BothDocumentsOpen()
{
    // Follows Installer.Unattended as EndWithLog does: only an attended run opens both documents,
    // and an unattended one names them on standard error.
    return Installer.Unattended ? "Both documents are named on standard error after this message."
                                : "Both documents open when you close this message.";
}

std::string SeeLogAndRepair()
{
    return "This message is recorded in the Corvex Install Log. Details on this issue and how to resolve font "
           "problems are in the Instructions to Repair Installation. " +
           BothDocumentsOpen();
}

std::string& FaceFile(int index)
{
    // Returns a reference into InstallFonts, so the checks assign through it: index 1 gives the
    // regular field and any other index the italic one.
    return index == 1 ? InstallFonts.RegularFile : InstallFonts.ItalicFile;
}

std::string& FaceName(int index)
{
    return index == 1 ? InstallFonts.RegularFace : InstallFonts.ItalicFace;
}

// The file of the first serving face installed in the font's style.
std::string FindFaceFile(int index)
{
    // Tries the serving faces in their listed order and stops at the first that yields a file of
    // the wanted style. The qualified call reaches the namespace-scope FaceFile(face, italic), not
    // the local one-argument helper. Example: if only the second serving face is installed, its
    // file is returned.
    for (const char* face : ServingFaces)
        if (std::string file = kvr::FaceFile(face, kFonts[index].Italic); !file.empty())
            return file;
    // No serving face has this style, so CheckFontFiles reports the font as missing.
    return "";
}

bool IsServingFace(const std::string& name)
{
    // An exact, case-sensitive match against the whole list.
    return std::find(std::begin(ServingFaces), std::end(ServingFaces), name) != std::end(ServingFaces);
}

// Cancels the installation: the heading line and the box text go into the
// log, which is written and shown with the repair instructions.
[[noreturn]] void CancelInstall(const std::string& heading, const std::string& boxText)
{
    // Records the heading as an error line and marks the run incomplete, so an unattended report
    // repeats it.
    LogInstallError(heading);
    AppendLogLine("");
    AppendLogLine(boxText);
    AppendLogLine("");
    // Never returns: the log is written and shown, and the installer ends.
    EndWithLog("Installation has been canceled.");
}

[[noreturn]] void ShowAndCancel(const std::string& title, const std::string& heading, const std::string& text)
{
    // The box has to come before the cancel, because CancelInstall never returns.
    MsgBox(text, Mb::OkOnly | Mb::Exclamation, title);
    CancelInstall(heading, text);
}

}  // namespace

void CheckFontFiles()
{
    // Entries 1 and 2 each hold one paragraph; an empty entry adds nothing when they are joined,
    // so the box names only the fonts that failed.
    std::array<std::string, 3> problem;
    bool fault = false;
    for (int i = 1; i <= 2; ++i) {
        // Stored even when empty; the later checks read these fields.
        FaceFile(i) = FindFaceFile(i);
        if (!FaceFile(i).empty())
            continue;
        // The path shown is where the font would be expected in the fonts folder, not a path that
        // was searched.
        const std::string path = Folders.FontsDir + "/" + kFonts[i].File;
        problem[i] = std::string("Font file <") + kFonts[i].File + "> usually named {" + kFonts[i].UsualFace +
                     "} specified by path " + path + "." + CrLf + "You may directly download <" + kFonts[i].File +
                     "> at " + kDownloadAddress + kFonts[i].File + "." + CrLf2;
        // The loop goes on so that both fonts are checked before one box reports them. Example: if
        // only the italic is missing, problem[1] stays empty and problem[2] gets its paragraph.
        fault = true;
    }
    if (!fault)
        return;
    ShowAndCancel("Font(s) Installation Required", "Required system font(s) not found.",
                  "You must have the fonts 'Times New Roman' and 'Times New Roman Italic' installed into Windows. "
                  "These fonts are included with most Windows systems. Note that in non-English systems, the "
                  "'Italic' name might be different." +
                      CrLf2 +
                      "The fonts check procedure has detected that these required Windows font(s) are "
                      "not-installed:" +
                      CrLf2 + problem[1] + problem[2] +
                      "The Corvane Ismerel cannot be installed until the missing font(s) are installed. Then "
                      "Windows must be restarted to activate newly installed fonts." +
                      CrLf2 + SeeLogAndRepair());
}

std::string GetFontName(const std::string& path)
{
    // Delegates to the platform's font reader; CheckFontNames treats a KvrError from it as a name
    // that cannot be read.
    return FontFaceName(path);
}

bool KeepsInFontAlias(const std::string& name)
{
    // An empty name passes this test, so callers reject it with their own emptiness test. Bytes
    // from 0x80 up pass, so non-ASCII names are kept.
    return std::none_of(name.begin(), name.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        // Rejects the quote that would end the quoted value, CR, LF, tab and every other byte
        // below 0x20, and DEL.
        return c == '"' || u < 0x20 || u == 0x7F;
    });
}

void CheckFontNames()
{
    std::array<std::string, 3> problem;
    bool fault = false;
    for (int i = 1; i <= 2; ++i) {
        try {
            // Reads the file that CheckFontFiles found; that check has already cancelled the run
            // unless both files are set.
            FaceName(i) = GetFontName(FaceFile(i));
        } catch (const KvrError&) {
            // A read error is handled like an absent name, so the font joins the problem list
            // instead of ending the program.
            FaceName(i).clear();
        }
        // A name the alias file could not hold exactly is dropped, so it is reported as unreadable
        // instead of being written.
        if (!KeepsInFontAlias(FaceName(i)))
            FaceName(i).clear();
        if (!FaceName(i).empty())
            continue;
        problem[i] = std::string("Font file <") + kFonts[i].File + "> usually named {" + kFonts[i].UsualFace + "}." +
                     CrLf2;
        fault = true;
    }
    // Only the regular face must be one of ServingFaces; the italic face name is accepted as read.
    const std::string& regular = InstallFonts.RegularFace;
    // This is checked before the fault test. A misnamed regular face is therefore reported even
    // when the italic name could not be read, and in that case the unreadable-name box is not
    // shown.
    if (!regular.empty() && !IsServingFace(regular))
        ShowAndCancel("Font(s) Installation Problem", "Improperly named system font.",
                      "Although the required font files have been detected in the fonts folder, a font name is "
                      "incorrect." +
                          CrLf2 + "The font file <times.ttf> usually named {Times New Roman} is incorrectly named {" +
                          regular + "}. You must uninstall the font {" + regular +
                          "} and re-install the correctly named file. The Corvane Ismerel cannot be installed until "
                          "the correct font is installed. Then Windows must be restarted to activate newly "
                          "installed font. You may directly download <times.ttf> at " +
                          kDownloadAddress + "times.ttf." + CrLf2 +
                          "This message is recorded in the Corvex Install Log. Details on how to resolve font "
                          "problems are in the Instructions to Repair Installation. " +
                          BothDocumentsOpen());
    // Reached only when the regular face is empty or is a serving face.
    if (fault)
        ShowAndCancel("Font(s) Installation Problem", "Required system fonts not properly installed.",
                      "Although the required font files have been detected in the fonts folder, the system cannot "
                      "read their exact font names." +
                          CrLf2 + "The names of these required Windows font file(s) cannot be read:" + CrLf2 +
                          problem[1] + problem[2] +
                          "There is a font installation problem that must be resolved. The Corvane Ismerel cannot be "
                          "installed until the font(s) are properly installed. Then Windows must be restarted to "
                          "activate newly installed fonts." +
                          CrLf2 +
                          "This message is recorded in the Corvex Install Log. Details on how to resolve font "
                          "problems are in the Instructions to Repair Installation. " +
                          BothDocumentsOpen());
}

void ProbeFonts()
{
    std::array<std::string, 3> problem;
    bool fault = false;
    // The probe checks that a window can use the faces. Its two steps run in this order, and the
    // italic step acts on the face just set.
    FontProbe probe;
    // Each step runs even when an earlier one failed, so both fonts can be reported in one box.
    // The font's paragraph gets the error's number and the face name that CheckFontNames read.
    auto attempt = [&](int index, auto step) {
        try {
            step();
        } catch (const KvrError& e) {
            problem[index] = "Error " + std::to_string(e.Number()) + " accessing font named {" + FaceName(index) +
                             "} associated with the file <" + kFonts[index].File + ">." + CrLf2;
            fault = true;
        }
    };
    attempt(1, [&] { probe.SetFontName(InstallFonts.RegularFace); });
    // The italic style of the regular face, not the face named ItalicFace.
    attempt(2, [&] { probe.SetItalic(); });
    if (!fault)
        return;
    ShowAndCancel("Font(s) Not Functioning", "Font installation not functioning.",
                  "Although the correct fonts have been detected on your computer, there may be a registry conflict "
                  "which prevents access. These font(s) cannot be accessed by the system:" +
                      CrLf2 + problem[1] + problem[2] + SeeLogAndRepair());
}

void WriteFontAlias()
{
    // Lies in the exe subfolder, which a new install creates earlier in InstallSystem, before this
    // runs.
    const std::string path = InstallPath(FontAliasFile);
    try {
        // Each name is quoted and ends with a line end. KeepsInFontAlias has kept quotes and line
        // ends out of the names, so each one reads back unchanged.
        const std::string text = ValueLineWriter()
                                     .Quoted(InstallFonts.RegularFace)
                                     .EndLine()
                                     .Quoted(InstallFonts.ItalicFace)
                                     .EndLine()
                                     .Bytes();
        // Replaces any earlier alias file as a whole, with private access.
        ReplaceFile(path, text, FileAccess::Private);
    } catch (const std::exception& e) {
        // Any standard exception becomes an error number used in both the box text and its title;
        // FailInstallStep does not return.
        const std::string n = std::to_string(ErrorNumber(e));
        FailInstallStep("Error " + n + " creating the font alias file " + path + ". Installation aborted.",
                        "Error " + n + " Font Alias File");
    }
}

}  // namespace kvr
