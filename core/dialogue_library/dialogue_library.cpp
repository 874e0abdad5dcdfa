#include "core/dialogue_library/dialogue_library.h"

#include "core/folders/folders.h"
#include "core/folders/install_layout.h"
#include "core/reader_coupling.h"
#include "core/settings/settings.h"
#include "platform/base/errors.h"
#include "platform/base/msgbox.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <functional>
#include <limits>
#include <new>
#include <optional>
#include <vector>

namespace kvr {

DialogueLibraryState DialogueLibrary;

namespace {

constexpr int YearBase = 1950;
constexpr int LastYear = 9999;

const char* const kWeekdays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                               "July",    "August",   "September", "October", "November", "December"};

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string TwoDigits(int v)
{
    return std::string{static_cast<char>('0' + v / 10 % 10), static_cast<char>('0' + v % 10)};
}

bool ValidDate(int year, int month, int day)
{
    using namespace std::chrono;
    return year_month_day{std::chrono::year{year}, std::chrono::month{unsigned(month)}, std::chrono::day{unsigned(day)}}
        .ok();
}

// The date a Dialogue name encodes: digits up to the point of which the last
// six are month, day and hour; after the point two digits of minute and the
// final digit, which takes no part in the date.
std::optional<LocalDateTime> DateOfName(const std::string& name)
{
    auto point = name.find('.');
    if (point == std::string::npos || point < 7 || name.size() != point + 4)
        return std::nullopt;
    for (std::size_t i = 0; i < name.size(); ++i)
        if (i != point && !IsDigit(name[i]))
            return std::nullopt;
    auto num = [&](std::size_t at) { return (name[at] - '0') * 10 + (name[at + 1] - '0'); };
    long yearPart = 0;
    for (std::size_t i = 0; i < point - 6; ++i) {
        yearPart = yearPart * 10 + (name[i] - '0');
        if (yearPart > LastYear)
            return std::nullopt;
    }
    LocalDateTime d;
    d.Year = static_cast<int>(yearPart) + YearBase;
    d.Month = num(point - 6);
    d.Day = num(point - 4);
    d.Hour = num(point - 2);
    d.Minute = num(point + 1);
    if (d.Year > LastYear || d.Month < 1 || d.Month > 12 || d.Hour > 23 || d.Minute > 59 ||
        !ValidDate(d.Year, d.Month, d.Day))
        return std::nullopt;
    return d;
}

// The order value of a name: the name without its final character read as a
// decimal number (digits and at most one point; 0 when it starts otherwise).
double KeyValue(const std::string& name)
{
    std::string key = name.substr(0, name.empty() ? 0 : name.size() - 1);
    if (key.empty() || !IsDigit(key[0]))
        return 0;
    std::size_t end = 0;
    bool point = false;
    while (end < key.size() && (IsDigit(key[end]) || (key[end] == '.' && !point))) {
        point = point || key[end] == '.';
        ++end;
    }
    double value = 0;
    std::from_chars(key.data(), key.data() + end, value);  // not swayed by the locale's decimal sign
    return value;
}

constexpr long SecondsPerDay = 86400;

// Seconds since the day serials' origin, counted in calendar days and clock
// time, so a daylight-saving change adds or loses no hour.
long long SecondSerial(const LocalDateTime& d)
{
    return static_cast<long long>(DaySerial(d.Year, d.Month, d.Day)) * SecondsPerDay + d.Hour * 3600LL +
           d.Minute * 60LL + d.Second;
}

std::string NameBase(const LocalDateTime& d)
{
    return std::to_string(d.Year - YearBase) + TwoDigits(d.Month) + TwoDigits(d.Day) + TwoDigits(d.Hour) + "." +
           TwoDigits(d.Minute);
}

std::string ShortMonth(int month)
{
    return std::string(kMonths[month - 1]).substr(0, 3);
}

// The Dialogue names in "isp/", in the order the listing takes them: by name
// from the highest down, so that of two names that differ only in the final
// digit the later save comes first and gets the later rank.
std::vector<std::string> ListDialogueNames()
{
    std::vector<std::string> names;
    for (auto& n : ListFiles(InstallPath(InstallLayout::Isp), "*.*"))
        if (DateOfName(n))
            names.push_back(std::move(n));
    std::sort(names.begin(), names.end(), std::greater<>());
    return names;
}

struct ListedName {
    std::string Name;
    double Key = 0;
};

// The Dialogues in "isp/", oldest first: the folder is listed twice, and a
// count that changed between the two raises 1001. Of equal keys the one met
// first ranks later.
std::vector<ListedName> RankedDialogueNames()
{
    const std::size_t n = ListDialogueNames().size();
    std::vector<ListedName> files;
    for (auto& name : ListDialogueNames())
        files.push_back({name, KeyValue(name)});
    if (files.size() != n)
        Raise(Err::LibraryIncomplete);
    std::stable_sort(files.begin(), files.end(),
                     [](const ListedName& a, const ListedName& b) { return a.Key > b.Key; });
    std::reverse(files.begin(), files.end());
    return files;
}

// The listing: ranks the pairs once, deletes the oldest while a limit is
// passed (when pruning), and publishes what is left.
void ListAndPrune(const std::string& spare, bool pruning)
{
    std::vector<ListedName> files = RankedDialogueNames();
    if (files.empty()) {
        DialogueLibrary.DialogueCount = 0;
        DialogueLibrary.DialoguesHeld = 0;
        DialogueLibrary.ListingFailed = false;
        return;
    }

    // The listing reads each name's date into its own values: DialogueDate
    // belongs to the Dialogue being shown, which a listing must not change.
    const LocalDateTime now = Now();
    auto ageOf = [&now](const std::string& name) {
        return std::clamp<long>(AgeInDays(*DateOfName(name), now), std::numeric_limits<std::int16_t>::min(),
                                std::numeric_limits<std::int16_t>::max());
    };

    // While a limit is passed the oldest pair goes, unless it is the one just
    // saved; the last one always stays. A limit above the room of the
    // published values is held at that room. When not pruning nothing goes,
    // and the latest that the room holds are published.
    const std::size_t maxFiles = std::min<int>(Settings.MaxDialogueFiles, MaxDialogueRanks);
    while (pruning && files.size() > 1) {
        auto candidate = files.front().Name != spare ? files.begin() : files.begin() + 1;
        if (files.size() <= maxFiles && ageOf(candidate->Name) <= Settings.MaxDialogueDays)
            break;
        DeleteDialoguePair(candidate->Name);
        files.erase(candidate);
    }
    // What the Library holds, also beyond the room of the ranks.
    const auto held = static_cast<std::int16_t>(std::min<std::size_t>(files.size(), INT16_MAX));
    const auto oldestAge = static_cast<std::int16_t>(ageOf(files.front().Name));
    if (files.size() > MaxDialogueRanks)
        files.erase(files.begin(), files.end() - MaxDialogueRanks);

    const int count = static_cast<int>(files.size());
    DialogueLibraryState captions;
    for (int r = 1; r <= count; ++r) {
        const std::string& name = files[r - 1].Name;
        const LocalDateTime d = *DateOfName(name);
        std::string prefix = count == 1 ? "" : r == 1 ? "Earliest, " : r == count ? "Latest, " : "Prior, ";
        captions.DialogueName[r] = name;
        captions.DialogueLongDate[r] = DialogueDateText(d);
        captions.DialogueLabel[r] = prefix + ShortMonth(d.Month) + " " + std::to_string(d.Day);
        captions.DialogueShortDate[r] = TwoDigits(d.Year % 100) + "-" + TwoDigits(d.Month) + "-" + TwoDigits(d.Day);
    }

    DialogueLibrary.DialogueCount = static_cast<std::int16_t>(count);
    DialogueLibrary.DialoguesHeld = held;
    DialogueLibrary.OldestDialogueAge = oldestAge;
    DialogueLibrary.ListingFailed = false;
    for (int r = 1; r <= count; ++r) {
        DialogueLibrary.DialogueName[r] = std::move(captions.DialogueName[r]);
        DialogueLibrary.DialogueLongDate[r] = std::move(captions.DialogueLongDate[r]);
        DialogueLibrary.DialogueLabel[r] = std::move(captions.DialogueLabel[r]);
        DialogueLibrary.DialogueShortDate[r] = std::move(captions.DialogueShortDate[r]);
    }
}

void ReportListingFailure(int number)
{
    MsgBox("The Dialogue Library retrieval system has failed. The cause is unknown, but a file may be missing. "
           "If there has been no tampering, your disk may be corrupted or damaged. Be certain to check it fully "
           "with all available diagnostics." +
               CrLf2 +
               "If this box does not come back at the next start, nothing needs to be done. If it comes back at "
               "every start, restoring the Dialogue Library function needs the Corvane Ismerel to be uninstalled "
               "and installed again. Uninstalling removes the Dialogues saved in the Library: before it, copy these "
               "two folders to a safe place, and once the program is installed again, copy the files in them back "
               "into the same folders:" +
               CrLf2 + InstallPath(InstallLayout::Isp) + "\r\n" + InstallPath(InstallLayout::Dlg),
           Mb::OkOnly | Mb::Exclamation, "Error " + std::to_string(number) + " Dialogue Library File Names");
}

// The journal of a Save: it holds the name of the pair being saved from the
// moment both halves are on the disk until they are in place.
std::string SaveJournalPath()
{
    return InstallPath(InstallLayout::InExe(InstallLayout::SaveJournal));
}

std::vector<std::string> PairPaths(const std::string& name)
{
    return {InstallPath(InstallLayout::Dlg + "/" + name), InstallPath(InstallLayout::Isp + "/" + name)};
}

// The new files of a pair that a kill left behind ("54010515.050.new").
void RemoveUnfinishedHalves()
{
    const std::string suffix = ".new";
    for (const std::string& folder : {InstallLayout::Dlg, InstallLayout::Isp}) {
        for (const std::string& file : ListFiles(InstallPath(folder), "*.new")) {
            const std::string name = file.substr(0, file.size() - suffix.size());
            if (DateOfName(name))
                RemoveFilesDurably({InstallPath(folder + "/" + file)});
        }
    }
}

// A Dialogue text in "dlg/" without its Inspiration is the first half of a
// Save that an earlier version left when it was killed between the two: it
// goes when the kept Dialogue still holds the same text, which is offered
// again. Any other lone text is left where it is, and so is every text when
// a link stands at the kept Dialogue's name: what it points to is no kept
// Dialogue, and may be the lone text itself.
void RemoveOrphanedHalves(const std::string& keptDialogue)
{
    std::optional<std::string> kept;  // read once a lone text is found
    for (const std::string& name : ListFiles(InstallPath(InstallLayout::Dlg), "*.*")) {
        if (!DateOfName(name) || EntryExists(InstallPath(InstallLayout::Isp + "/" + name)))
            continue;
        const std::string path = InstallPath(InstallLayout::Dlg + "/" + name);
        try {
            if (!kept)
                kept = ReadOwnFile(keptDialogue);
            if (!IsSymbolicLink(path) && ReadAllBytes(path) == *kept)
                RemoveFilesDurably({path});
        } catch (const std::exception&) {
            // With no kept Dialogue to compare, or an unreadable text, the
            // lone text is left alone.
            if (!kept)
                return;
        }
    }
}

// The journal of a delete: the names of the pairs being deleted, each
// followed by CR LF, from before the first file goes until the last removal
// is on the disk.
std::string DeleteJournalPath()
{
    return InstallPath(InstallLayout::InExe(InstallLayout::DeleteJournal));
}

struct DeleteJournalText {
    bool Stands = false;             // anything stands at the journal's name
    std::vector<std::string> Names;  // none unless it is a journal of ours
};

// The pairs a standing delete journal names. Only an ordinary file holding
// Dialogue names, each on a line of its own, is a journal of ours: anything
// else at its name (a link, which is not followed, a folder, a file that
// cannot be read, other text) names nothing, as a Save's journal that names
// no pair finishes nothing.
DeleteJournalText ReadDeleteJournal()
{
    const std::string path = DeleteJournalPath();
    DeleteJournalText journal;
    journal.Stands = EntryExists(path);
    if (!journal.Stands || IsSymbolicLink(path))
        return journal;
    std::string text;
    try {
        text = ReadAllBytes(path);
    } catch (const std::exception&) {
        return journal;
    }
    std::vector<std::string> names;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find("\r\n", at);
        if (end == std::string::npos || !DateOfName(text.substr(at, end - at)))
            return journal;
        names.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    journal.Names = std::move(names);
    return journal;
}

// Finishes the deletions a standing journal names: of each pair it names, a
// file whose twin is gone goes too, never following a link. A whole pair is
// left: its deletion never began, or a failure stopped it before any file
// went. Once the removals are on the disk the journal goes; one that is not
// ours finishes nothing and goes as well. A failure is raised, and the
// journal stays for the next try.
void FinishDeletions()
{
    const DeleteJournalText journal = ReadDeleteJournal();
    if (!journal.Stands)
        return;
    const std::string isp = InstallPath(InstallLayout::Isp), dlg = InstallPath(InstallLayout::Dlg);
    for (const std::string& name : journal.Names) {
        const bool inspiration = EntryExists(isp + "/" + name), text = EntryExists(dlg + "/" + name);
        if (inspiration != text)
            KillEntry(inspiration ? isp : dlg, name);
    }
    FlushFolder(isp);
    FlushFolder(dlg);
    RemoveFilesDurably({DeleteJournalPath()});
}

// Deletes the pairs named, each by removeAll, under a journal naming them:
// a kill or a power cut at any moment leaves each pair whole, gone, or half
// gone with the journal standing, and the next start (or the next delete)
// removes the half. A journal still standing is finished first. After a
// failure what is half gone is finished at once when it can be, else the
// journal stays for the next start.
void DeleteJournaled(const std::vector<std::string>& names, const std::function<void()>& removeAll)
{
    FinishDeletions();
    std::string text;
    for (const std::string& name : names)
        text += name + "\r\n";
    ReplaceFile(DeleteJournalPath(), text, FileAccess::Private);
    try {
        removeAll();
    } catch (const std::exception&) {
        try {
            FinishDeletions();
        } catch (const std::exception&) {
            // The journal stands; the next start tries again.
        }
        throw;
    }
    FinishDeletions();
}

// Removes the pair's "isp/" file, then its "dlg/" file; done tells when the
// first has gone.
void RemovePair(const std::string& name, PairDeletion& done)
{
    KillEntry(InstallPath(InstallLayout::Isp), name);
    done.LeftLibrary = true;
    KillEntry(InstallPath(InstallLayout::Dlg), name);
}

// Finishes a Save whose journal stands (ended as the Save named them),
// removes the new files of one that never reached it, removes a lone
// "dlg/" text that the kept Dialogue at keptDialogue still holds, left by a
// Save cut between its halves, and finishes a delete cut between the two
// files of a pair.
void RecoverDialogueLibrary(const std::vector<std::string>& ended, const std::string& keptDialogue)
{
    const std::string journal = SaveJournalPath();
    if (EntryExists(journal)) {
        std::string name;
        try {
            name = ReadAllBytes(journal);
        } catch (const std::exception&) {
        }
        // A journal that names no pair finishes nothing.
        if (DateOfName(name))
            RecoverFileSet(PairPaths(name), journal, ended);
        else
            RemoveFilesDurably({journal});
    }
    RemoveUnfinishedHalves();
    RemoveOrphanedHalves(keptDialogue);
    RemovePartialReplacement(DeleteJournalPath());
    FinishDeletions();
}

}  // namespace

std::string MakeDialogueName(const LocalDateTime& date)
{
    std::string base = NameBase(date);
    // A name a standing delete journal holds is taken too, so that finishing
    // the journal never meets a pair saved after it.
    const std::vector<std::string> deleting = ReadDeleteJournal().Names;
    for (char last = '0'; last <= '9'; ++last) {
        std::string candidate = base + last;
        // A name that anything stands at, in either folder, is taken.
        if (!EntryExists(InstallPath(InstallLayout::Isp + "/" + candidate)) &&
            !EntryExists(InstallPath(InstallLayout::Dlg + "/" + candidate)) &&
            std::find(deleting.begin(), deleting.end(), candidate) == deleting.end())
            return candidate;
    }
    Raise(Err::FileAlreadyExists);
}

std::string SaveDialoguePair(const LocalDateTime& date, const std::string& inspiration, const std::string& dialogue,
                             const std::vector<std::string>& ended)
{
    std::string name = MakeDialogueName(date);
    const std::vector<std::string> paths = PairPaths(name);
    ReplaceFileSet({{paths[0], dialogue}, {paths[1], inspiration}}, SaveJournalPath(), FileAccess::Private, name,
                   ended);
    return name;
}

LibraryExtent MeasureDialogueLibrary()
{
    const std::vector<std::string> names = ListDialogueNames();
    if (names.empty())
        return {};
    // The oldest by the listing's own order: the least key value.
    const auto oldest = std::min_element(names.begin(), names.end(),
                                         [](const auto& a, const auto& b) { return KeyValue(a) < KeyValue(b); });
    return {static_cast<long>(names.size()), AgeInDays(*DateOfName(*oldest), Now())};
}

std::vector<std::string> KeptSetPaths()
{
    std::vector<std::string> paths;
    for (const std::string& name : InstallLayout::KeptSet)
        paths.push_back(InstallPath(InstallLayout::InExe(name)));
    return paths;
}

std::vector<std::string> EndedKeptPaths()
{
    std::vector<std::string> paths;
    for (const std::string& name :
         {InstallLayout::KeptDialogue, InstallLayout::KeptInspiration, InstallLayout::KeptCycles})
        paths.push_back(InstallPath(InstallLayout::InExe(name)));
    return paths;
}

void RecoverKeptFiles()
{
    RecoverFileSet(KeptSetPaths(), InstallPath(InstallLayout::InExe(InstallLayout::KeptJournal)));
    RecoverDialogueLibrary(EndedKeptPaths(), InstallPath(InstallLayout::InExe(InstallLayout::KeptDialogue)));
}

void CheckPairDeletable(const std::string& name)
{
    // Only a Dialogue name (digits and a point) reaches the two folders, and
    // no symbolic link leads the deletion out of them.
    LocalDateTime named;
    ParseDialogueName(name, named);
    if (!CheckEntryRemovable(InstallPath(InstallLayout::Isp), name))
        Raise(Err::FileNotFound);
    // A missing "dlg/" twin stops nothing: the pair is half gone already.
    CheckEntryRemovable(InstallPath(InstallLayout::Dlg), name);
}

void DeleteDialoguePair(const std::string& name, PairDeletion& done)
{
    CheckPairDeletable(name);
    DeleteJournaled({name}, [&] { RemovePair(name, done); });
}

void DeleteDialoguePair(const std::string& name)
{
    PairDeletion done;
    DeleteDialoguePair(name, done);
}

void DeleteAllDialoguePairs()
{
    std::vector<ListedName> files = RankedDialogueNames();
    for (const ListedName& file : files)
        CheckPairDeletable(file.Name);
    std::vector<std::string> latestFirst;
    for (auto it = files.rbegin(); it != files.rend(); ++it)
        latestFirst.push_back(it->Name);
    DeleteJournaled(latestFirst, [&] {
        for (const std::string& name : latestFirst) {
            PairDeletion done;
            RemovePair(name, done);
        }
    });
}

void FillDialogueListMap()
{
    const int count = DialogueLibrary.DialogueCount;
    for (int k = 1; k <= count; ++k)
        ReaderCoupling.DialogueListMap[k] = static_cast<std::int16_t>(count + 1 - k);
}

void ParseDialogueName(const std::string& name)
{
    ParseDialogueName(name, DialogueLibrary.DialogueDate);
}

void ParseDialogueName(const std::string& name, LocalDateTime& date)
{
    auto parsed = DateOfName(name);
    if (!parsed)
        Raise(Err::TypeMismatch);
    date = *parsed;
}

void ListDialogueLibrary(const std::string& spare)
{
    try {
        // In a run whose start reset the limits nothing is deleted.
        ListAndPrune(spare, !Settings.LimitsHeld);
        return;
    } catch (const std::exception& e) {
        ReportListingFailure(ErrorNumber(e));
    }
    // A failure often costs the listing only (a pair's twin missing, the
    // folder changed while it was read): what the Library still holds is
    // listed once more, deleting nothing, so that the Write window and the
    // Read window tell the Dialogues that are there. When that fails too it
    // is not reported again, and the Library is marked as not listed.
    try {
        ListAndPrune(spare, false);
    } catch (const std::exception&) {
        DialogueLibrary.ListingFailed = true;
    }
}

int ListedDialogueCount()
{
    return DialogueLibrary.ListingFailed ? 0 : DialogueLibrary.DialogueCount;
}

void ReadTextFile(const std::string& path, std::string& text)
{
    ReadTextFile(path, text, DialogueLibrary.DialogueDate);
}

void ReadTextFile(const std::string& path, std::string& text, LocalDateTime& date)
{
    std::string full = InstallPath(path);
    std::string bytes = ReadAllBytes(full);
    LocalDateTime fileDate = FileDateTime(full);
    text = std::move(bytes);
    date = fileDate;
}

void WriteTextFile(const std::string& path, const std::string& text)
{
    ReplaceFile(InstallPath(path), text, FileAccess::Private);
}

std::string WeekdayTimeText(const LocalDateTime& d, bool upperCaseAmPm)
{
    int hour12 = d.Hour % 12 == 0 ? 12 : d.Hour % 12;
    const char* half = d.Hour < 12 ? (upperCaseAmPm ? "AM" : "am") : (upperCaseAmPm ? "PM" : "pm");
    return std::string(kWeekdays[Weekday(d.Year, d.Month, d.Day)]) + ", " + std::to_string(hour12) + ":" +
           TwoDigits(d.Minute) + " " + half;
}

std::string MonthDayYearText(const LocalDateTime& d)
{
    return std::string(kMonths[d.Month - 1]) + " " + std::to_string(d.Day) + ", " + std::to_string(d.Year);
}

std::string DialogueDateText(const LocalDateTime& d)
{
    return WeekdayTimeText(d, false) + ", " + MonthDayYearText(d);
}

long AgeInDays(const LocalDateTime& date, const LocalDateTime& now)
{
    // Whole seconds keep the halves exact.
    long long seconds = SecondSerial(now) - SecondSerial(date);
    long long days = seconds / SecondsPerDay;
    long long rest = seconds % SecondsPerDay;
    if (rest < 0) {
        rest += SecondsPerDay;
        --days;
    }
    if (2 * rest > SecondsPerDay || (2 * rest == SecondsPerDay && days % 2 != 0))
        ++days;
    return static_cast<long>(days);
}

}  // namespace kvr
