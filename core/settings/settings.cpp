#include "core/settings/settings.h"

#include "core/dialogue_library/dialogue_library.h"
#include "core/display/display.h"
#include "core/folders/folders.h"
#include "core/folders/install_layout.h"
#include "platform/base/errors.h"
#include "platform/base/files.h"
#include "platform/base/msgbox.h"
#include "platform/base/screen.h"

#include <filesystem>
#include <optional>

namespace kvr {

SettingsState Settings;

namespace {

const std::string kSettingsFile = InstallLayout::InExe(InstallLayout::SettingsFile);
const std::string kReaderFile = InstallLayout::InExe(InstallLayout::ReaderFile);

// The display size a fresh settings file gets: 0 below 800 pixels, 1 below
// 1280 pixels, else 2; never 3.
std::int16_t DefaultDisplaySize()
{
    if (!IsWideScreen())
        return 0;
    return Screen().Width < 19200 ? 1 : 2;
}

// Values that read fine but that no window can use are treated like a read
// error: they would index outside the display table or the text sizes, or
// make the library limits delete what they should keep (the Library Options
// window shows and keeps only limits of its own ranges, 1 to 99 files and
// 3 to 99 days).
bool InRange(const SettingsState& s, std::int16_t guestMode)
{
    auto within = [](int v, int lo, int hi) { return v >= lo && v <= hi; };
    bool modes = true;
    for (int id = 1; id <= LibraryCount; ++id)
        modes = modes && within(s.LibWindowMode[id], 0, 1);
    return within(s.WriteWindowFontSize, 1, WriteTextSizes) && within(s.ReaderFontSize, 1, ReadTextSizes) && modes &&
           within(s.DisplaySize, 0, DisplaySizes - 1) &&
           within(s.MaxDialogueDays, LeastDialogueDays, MostDialogueDays) &&
           within(s.MaxDialogueFiles, LeastDialogueFiles, MostDialogueFiles) && within(guestMode, 0, 1);
}

// The settings as the file holds them, or a read error.
SettingsState ParseSettings(const std::string& bytes)
{
    ValueReader in(bytes);
    SettingsState s;
    s.WriteWindowFontSize = in.Int16();
    s.ReaderFontSize = in.Int16();
    for (int id = 1; id <= LibraryCount; ++id)
        s.LibWindowMode[id] = in.Int16();
    s.Reserved1 = in.General();
    s.Reserved2 = in.Int16();
    s.DisplaySize = in.Int16();
    s.MaxDialogueDays = in.Int16();
    s.MaxDialogueFiles = in.Int16();
    const std::int16_t guestMode = in.Int16();
    if (!InRange(s, guestMode))
        Raise(Err::Overflow);
    s.GuestMode = guestMode == 1;
    return s;
}

// The new files of the two settings files that a kill during their
// replacement left behind.
void RemoveUnfinishedSettings()
{
    try {
        RemoveFilesDurably({InstallPath(kSettingsFile) + ".new", InstallPath(kReaderFile) + ".new"});
    } catch (const std::exception&) {
        // Left for the next start; nothing reads them.
    }
}

// What stands at the path, as a box names it.
std::string KindOfEntry(const std::string& path)
{
    std::error_code ec;
    switch (std::filesystem::symlink_status(path, ec).type()) {
    case std::filesystem::file_type::directory: return "folder";
    case std::filesystem::file_type::regular:
    case std::filesystem::file_type::symlink: return "file";
    default: return "special file";
    }
}

std::string Days(long n)
{
    return std::to_string(n) + (n == 1 ? " day" : " days");
}

// Why the new settings file could not be written, naming what stands in
// the way at the name the new file is written at, when anything does.
std::string WriteFailure(const std::exception& e)
{
    const std::string fresh = InstallPath(kSettingsFile) + ".new";
    std::string why = ErrorText(ErrorCode(e));
    if (EntryExists(fresh))
        why += "; a " + KindOfEntry(fresh) + " the program cannot move stands at " + fresh +
               ", where it writes the new file: move it out of the folder " + InstallPath(InstallLayout::Exe) +
               " or remove it yourself";
    return why;
}

// The box after a reset. Each sentence holds whatever the Library holds:
// what the next start will delete is said, and what to copy first.
void TellSettingsReset(const std::string& found, const std::string& setAside, const std::string& failure,
                       const std::string& unwritten, const LibraryExtent& library)
{
    const std::string path = InstallPath(kSettingsFile);
    std::string text = "The settings file " + path +
                       " could not be read, so the program's settings have been reset to their defaults, and the "
                       "Dialogue Library limits to the largest it allows.";
    if (!setAside.empty())
        text += " The " + found + " found there has been set aside, unchanged, in the folder:" + CrLf2 + setAside;
    else if (!failure.empty())
        text += " The " + found + " found there could not be set aside (" + failure +
                "), so it has been left where it is, unchanged. Move it out of the folder " +
                InstallPath(InstallLayout::Exe) +
                " or remove it yourself; the program then writes a new settings file.";
    if (!unwritten.empty())
        text += " The new settings file could not be written (" + unwritten +
                "). This run uses the settings below, and the program writes them again when it closes.";
    const std::string files = std::to_string(MostDialogueFiles);
    const std::string days = std::to_string(MostDialogueDays);
    text += CrLf2 + "The Dialogue Library is now set to save " + files + " Dialogues and delete those older than " +
            days + " days. These limits delete no Dialogue before the program is started again.";
    if (library.Count > 1 && (library.Count > MostDialogueFiles || library.OldestAge > MostDialogueDays))
        text += " The Library holds " + std::to_string(library.Count) + " Dialogues, the oldest of them " +
                Days(library.OldestAge) + " old: under these limits, the next start deletes the oldest one by one " +
                "while there are more than " + files + " or the oldest is older than " + days +
                " days, but never the last one. To keep a copy of them all, copy these two folders to a safe place "
                "before you close the program:" +
                CrLf2 + InstallPath(InstallLayout::Isp) + "\r\n" + InstallPath(InstallLayout::Dlg);
    text += CrLf2 +
            "To change these limits, click 'Retrieve' with the right mouse button: it opens the Library Options "
            "window.";
    MsgBox(text, Mb::OkOnly | Mb::Exclamation, "Settings Reset");
}

// What the Library holds, or nothing when it cannot be listed.
std::optional<LibraryExtent> MeasureLibrary()
{
    try {
        return MeasureDialogueLibrary();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// A settings file that cannot be read gives way to the defaults, written at
// once, but never costs a saved Dialogue: the Library limits become the
// largest there are, this run deletes nothing, whatever stood in the file's
// place is set aside rather than written over, and the user is told. A
// missing file in a new installation, with no Dialogue saved, simply gets
// the defaults. (The start has finished any interrupted Save before, so the
// Library is measured whole.)
void ResetSettings()
{
    const std::string path = InstallPath(kSettingsFile);
    const bool found = EntryExists(path);
    // A Library that cannot be listed is not taken for an empty one: the
    // limits are held as for a Library that holds Dialogues.
    const std::optional<LibraryExtent> library = MeasureLibrary();
    Settings = {};
    Settings.DisplaySize = DefaultDisplaySize();
    if (!found && library && library->Count == 0) {
        WriteSettings();
        return;
    }
    Settings.MaxDialogueDays = MostDialogueDays;
    Settings.MaxDialogueFiles = MostDialogueFiles;
    Settings.LimitsHeld = true;
    const std::string kind = KindOfEntry(path);
    std::string setAside, failure;
    try {
        setAside = SetAsideFiles(InstallPath(InstallLayout::InExe(InstallLayout::SettingsSetAside)), {path});
    } catch (const std::exception& e) {
        // Left where it is and named: the program starts all the same, and
        // nothing is written over it now.
        failure = ErrorText(ErrorCode(e));
    }
    // A write that fails (something the program cannot move stands where it
    // writes the new file) is told, and the program starts all the same.
    std::string unwritten;
    if (failure.empty()) {
        try {
            WriteSettings();
        } catch (const std::exception& e) {
            unwritten = WriteFailure(e);
        }
    }
    TellSettingsReset(kind, setAside, failure, unwritten, library.value_or(LibraryExtent{}));
}

}  // namespace

void ReadSettings()
{
    RemoveUnfinishedSettings();
    try {
        Settings = ParseSettings(ReadAllBytes(InstallPath(kSettingsFile)));
    } catch (const std::exception&) {
        ResetSettings();
    }
}

void WriteSettings()
{
    const SettingsState& s = Settings;
    ValueLineWriter out;
    out.Number(s.WriteWindowFontSize).EndLine();
    out.Number(s.ReaderFontSize).EndLine();
    for (int id = 1; id <= LibraryCount; ++id)
        out.Number(s.LibWindowMode[id]);
    out.EndLine();
    out.General(s.Reserved1).Number(s.Reserved2).EndLine();
    out.Number(s.DisplaySize).EndLine();
    out.Number(s.MaxDialogueDays).Number(s.MaxDialogueFiles).EndLine();
    out.Number(s.GuestMode ? 1 : 0).EndLine();
    ReplaceFile(InstallPath(kSettingsFile), out.Bytes(), FileAccess::Private);
}

void ReadReaderSettings()
{
    ReaderMarksState& m = ReaderMarks;
    const ReaderMarksState remembered = m;
    auto keepRequest = [](OpenRequest read, OpenRequest before) { return read == OpenRequest::None ? before : read; };
    try {
        ValueReader in(ReadAllBytes(InstallPath(kReaderFile)));
        // A request is kept as the number read, whatever it is.
        auto request = [&in] { return static_cast<OpenRequest>(in.Int16()); };
        ReaderMarksState r;
        r.HelpOpen = request();
        r.HelpMark = in.Int16();
        r.DialogueOpen = request();
        r.DialogueMark = in.Int16();
        r.KnowOpen = request();
        r.KnowMark = in.Int16();
        r.AknowOpen = request();
        r.AknowMark = in.Int16();
        m = r;
    } catch (const std::exception&) {
        m = {};
        WriteReaderSettings();
    }
    m.HelpOpen = keepRequest(m.HelpOpen, remembered.HelpOpen);
    m.DialogueOpen = keepRequest(m.DialogueOpen, remembered.DialogueOpen);
    m.KnowOpen = keepRequest(m.KnowOpen, remembered.KnowOpen);
    m.AknowOpen = keepRequest(m.AknowOpen, remembered.AknowOpen);
}

void WriteReaderSettings()
{
    const ReaderMarksState& m = ReaderMarks;
    auto number = [](OpenRequest request) { return static_cast<std::int16_t>(request); };
    ValueLineWriter out;
    out.Number(number(m.HelpOpen)).Number(m.HelpMark).EndLine();
    out.Number(number(m.DialogueOpen)).Number(m.DialogueMark).EndLine();
    out.Number(number(m.KnowOpen)).Number(m.KnowMark).EndLine();
    out.Number(number(m.AknowOpen)).Number(m.AknowMark).EndLine();
    ReplaceFile(InstallPath(kReaderFile), out.Bytes(), FileAccess::Private);
}

}  // namespace kvr
