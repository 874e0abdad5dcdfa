#pragma once
// Whole files, dates, deletion and listing. Failures raise the numbered
// errors the program reports: 53 file not found, 76 path not found,
// 70 permission denied, 57 device I/O error.
#include <string>
#include <vector>

namespace kvr {

struct LocalDateTime {
    int Year = 0, Month = 0, Day = 0, Hour = 0, Minute = 0, Second = 0;
};

std::string ReadAllBytes(const std::string& path);
// Creates or replaces the file with exactly these bytes.
void WriteAllBytes(const std::string& path, const std::string& bytes);
bool FileExists(const std::string& path);
// Last-modified date and time in local time.
LocalDateTime FileDateTime(const std::string& path);
// Deletes one file (not a folder).
void Kill(const std::string& path);
// Names (not paths) of the ordinary files in a folder whose names match a
// pattern of '*' and '?', unsorted; "*.*" matches names without a point too.
// A missing folder lists nothing.
std::vector<std::string> ListFiles(const std::string& folder, const std::string& pattern);
bool MatchPattern(const std::string& name, const std::string& pattern);

// The numbered error of a failed system call (errno e), and of a failed
// open of the file: a missing file in a missing folder is "path not found".
[[noreturn]] void RaiseErrno(int e);
[[noreturn]] void RaiseOpenError(const std::string& path, int e);

// The present local date and time.
LocalDateTime Now();
// Days since 30 December 1899 of a calendar date (local calendar days, no
// daylight-saving hour).
long DaySerial(int year, int month, int day);
// 0 Sunday .. 6 Saturday.
int Weekday(int year, int month, int day);

}  // namespace kvr
