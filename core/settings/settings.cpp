#include "core/settings/settings.h"

#include "core/display/display.h"
#include "core/folders/folders.h"
#include "platform/base/errors.h"
#include "platform/base/files.h"
#include "platform/base/screen.h"

namespace kvr {

SettingsState Settings;

namespace {

const char* kSettingsFile = "/exe/Corvex.ini";
const char* kReaderFile = "/exe/Read.ini";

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
    for (int id = 1; id <= 4; ++id)
        modes = modes && within(s.LibWindowMode[id], 0, 1);
    return within(s.WriteWindowFontSize, 1, 2) && within(s.ReaderFontSize, 1, 3) && modes &&
           within(s.DisplaySize, 0, 3) && within(s.MaxDialogueDays, 3, 99) && within(s.MaxDialogueFiles, 1, 99) &&
           within(guestMode, 0, 1);
}

// The settings as the file holds them, or a read error.
SettingsState ParseSettings(const std::string& bytes)
{
    ValueReader in(bytes);
    SettingsState s;
    s.WriteWindowFontSize = in.Int16();
    s.ReaderFontSize = in.Int16();
    for (int id = 1; id <= 4; ++id)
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

}  // namespace

void ReadSettings()
{
    try {
        Settings = ParseSettings(ReadAllBytes(InstallPath(kSettingsFile)));
    } catch (const std::exception&) {
        Settings = {};
        Settings.DisplaySize = DefaultDisplaySize();
        WriteSettings();
    }
}

void WriteSettings()
{
    const SettingsState& s = Settings;
    ValueLineWriter out;
    out.Number(s.WriteWindowFontSize).EndLine();
    out.Number(s.ReaderFontSize).EndLine();
    for (int id = 1; id <= 4; ++id)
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
