#include "platform/base/files.h"

#include "platform/base/errors.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace kvr {

[[noreturn]] void RaiseErrno(int e)
{
    switch (e) {
    case ENOENT: Raise(Err::FileNotFound);
    case ENOTDIR: Raise(Err::PathNotFound);
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS: Raise(Err::PermissionDenied);
    case ENOMEM: Raise(Err::OutOfMemory);
    default: Raise(Err::DeviceIO);
    }
}

// A missing file inside a missing folder is "path not found", as on the
// platform the program was designed for.
[[noreturn]] void RaiseOpenError(const std::string& path, int e)
{
    if (e == ENOENT) {
        auto parent = fs::path(path).parent_path();
        std::error_code ec;
        if (!parent.empty() && !fs::is_directory(parent, ec))
            Raise(Err::PathNotFound);
    }
    RaiseErrno(e);
}

namespace {

LocalDateTime FromTimeT(std::time_t t)
{
    std::tm tm{};
    localtime_r(&t, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

}  // namespace

std::string ReadAllBytes(const std::string& path)
{
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        RaiseOpenError(path, errno);
    std::string data;
    char buf[65536];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
        data.append(buf, n);
    bool failed = std::ferror(f);
    std::fclose(f);
    if (failed)
        Raise(Err::DeviceIO);
    return data;
}

void WriteAllBytes(const std::string& path, const std::string& bytes)
{
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        RaiseOpenError(path, errno);
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    ok = std::fclose(f) == 0 && ok;
    if (!ok)
        Raise(Err::DeviceIO);
}

bool FileExists(const std::string& path)
{
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

LocalDateTime FileDateTime(const std::string& path)
{
    struct stat st{};
    if (::stat(path.c_str(), &st) != 0)
        RaiseOpenError(path, errno);
    return FromTimeT(st.st_mtime);
}

void Kill(const std::string& path)
{
    struct stat st{};
    if (::stat(path.c_str(), &st) != 0)
        RaiseOpenError(path, errno);
    if (!S_ISREG(st.st_mode))
        Raise(Err::FileNotFound);
    if (std::remove(path.c_str()) != 0)
        RaiseErrno(errno);
}

bool MatchPattern(const std::string& name, const std::string& pattern)
{
    if (pattern == "*.*")
        return true;
    std::size_t n = 0, p = 0, star = std::string::npos, mark = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            mark = n;
        } else if (star != std::string::npos) {
            p = star + 1;
            n = ++mark;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

std::vector<std::string> ListFiles(const std::string& folder, const std::string& pattern)
{
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code fec;
        if (!it->is_regular_file(fec))
            continue;
        std::string name = it->path().filename().string();
        if (MatchPattern(name, pattern))
            names.push_back(name);
    }
    return names;
}

LocalDateTime Now()
{
    return FromTimeT(std::time(nullptr));
}

long DaySerial(int year, int month, int day)
{
    using namespace std::chrono;
    auto ymd = year_month_day{std::chrono::year{year}, std::chrono::month{unsigned(month)}, std::chrono::day{unsigned(day)}};
    auto base = year_month_day{std::chrono::year{1899}, December, std::chrono::day{30}};
    return static_cast<long>((sys_days{ymd} - sys_days{base}).count());
}

int Weekday(int year, int month, int day)
{
    using namespace std::chrono;
    auto ymd = year_month_day{std::chrono::year{year}, std::chrono::month{unsigned(month)}, std::chrono::day{unsigned(day)}};
    return static_cast<int>(weekday{sys_days{ymd}}.c_encoding());
}

}  // namespace kvr
