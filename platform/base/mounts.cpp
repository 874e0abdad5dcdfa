/*
 * Finds mount points by comparing the device numbers stat reports and by reading the process's
 * mount table. MountTable reads the table through a replaceable source, or from the file when none
 * is set, and keeps each line's fifth field unescaped. MountPointsAtOrBelow filters those points
 * against a folder. IsMountPoint asks the device numbers first and the table second.
 * MountedFileSystems reads /proc/self/mounts directly to list choosable roots.
 */
#include "platform/base/mounts.h"

#include "platform/base/files.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kvr {
namespace {

// When set, replaces the mount table file as MountTable's text source; empty means the file is
// read.
std::function<std::optional<std::string>()> mountTableSource;

std::string WithTrailingSlash(std::string p)
{
    if (p.empty() || p.back() != '/')
        p += '/';
    return p;
}

// The mount table escapes blanks, tabs, line breaks and backslashes in
// octal ("\040").
std::string UnescapeMountField(const std::string& field)
{
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size()) {
            const std::string digits = field.substr(i + 1, 3);
            if (std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '7'; })) {
                // The three octal digits become one byte: "\040" is 32, a blank; the loop then
                // skips the digits.
                out += static_cast<char>(std::stoi(digits, nullptr, 8));
                i += 3;
                continue;
            }
        }
        out += field[i];
    }
    return out;
}

std::string WithoutTrailingSlash(std::string p)
{
    // Stops at one character, so "/" and "//" both stay "/".
    while (p.size() > 1 && p.back() == '/')
        p.pop_back();
    return p;
}

// The whole file, read to its end (the kernel makes it as it is read: it
// has no size to go by); nullopt when it cannot be opened or read.
std::optional<std::string> ReadMountTableFile()
{
    const int fd = ::open(MountTableFile, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    std::string text;
    char buffer[8192];
    for (;;) {
        // A read interrupted by a signal returns -1 with EINTR and is retried; other errors give
        // up the whole table.
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
            text.append(buffer, static_cast<std::size_t>(n));
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            ::close(fd);
            return std::nullopt;
        }
    }
    ::close(fd);
    return text;
}

bool IsNetworkType(const std::string& type)
{
    static const char* const kNetwork[] = {"nfs", "nfs4", "cifs", "smb3", "fuse.sshfs", "9p"};
    return std::find(std::begin(kNetwork), std::end(kNetwork), type) != std::end(kNetwork);
}

}  // namespace

std::string MountPointOf(const std::string& path)
{
    namespace fs = std::filesystem;
    fs::path p = NearestExistingPath(path);
    struct stat st = {};
    if (p.empty() || ::stat(p.c_str(), &st) != 0)
        return "/";
    dev_t dev = st.st_dev;
    // Climbs while the parent lies on the same device, so p ends at the highest folder of this
    // file system; at "/" the parent is the path itself and the loop ends.
    while (p.has_parent_path() && p.parent_path() != p) {
        struct stat up = {};
        if (::stat(p.parent_path().c_str(), &up) != 0 || up.st_dev != dev)
            break;
        p = p.parent_path();
    }
    return WithTrailingSlash(p.string());
}

std::optional<std::vector<std::string>> MountTable()
{
    const std::optional<std::string> text = mountTableSource ? mountTableSource() : ReadMountTableFile();
    if (!text)
        return std::nullopt;
    std::vector<std::string> points;
    std::istringstream lines(*text);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty())
            continue;
        // The mount's number, its parent's, the device, the folder of the
        // file system mounted, the mount point, then the options.
        std::istringstream fields(line);
        std::string id, parent, device, root, point;
        // A line without five fields, or whose mount point is not absolute, rejects the whole
        // table rather than dropping the line.
        if (!(fields >> id >> parent >> device >> root >> point) || point[0] != '/')
            return std::nullopt;
        points.push_back(UnescapeMountField(point));
    }
    // The root at least is always mounted.
    if (points.empty())
        return std::nullopt;
    return points;
}

void SetMountTableSource(std::function<std::optional<std::string>()> source)
{
    mountTableSource = std::move(source);
}

std::vector<std::string> MountPointsAtOrBelow(const std::string& folder, const std::vector<std::string>& table)
{
    namespace fs = std::filesystem;
    const std::string given = WithoutTrailingSlash(folder);
    const fs::path path(given);
    std::error_code ec;
    // Only the parent is canonicalised, so a symbolic link at the folder's own name is not
    // followed; when that fails the parent is normalised lexically.
    fs::path above = fs::weakly_canonical(path.parent_path(), ec);
    if (ec)
        above = path.parent_path().lexically_normal();
    const std::string canonical = WithoutTrailingSlash((above / path.filename()).string());
    std::vector<std::string> found;
    for (const std::string& listed : table) {
        const std::string point = WithoutTrailingSlash(listed);
        // With canonical "/a/b", "/a/b/c" matches but "/a/b2" does not, because the character
        // after the prefix is '2' rather than '/'.
        const bool atOrBelow = canonical == "/" || point == canonical ||
                               (point.size() > canonical.size() && point.compare(0, canonical.size(), canonical) == 0 &&
                                point[canonical.size()] == '/');
        if (!atOrBelow)
            continue;
        // The canonical prefix is swapped for the given one: given "/h/d" resolving to "/m/d"
        // turns point "/m/d/s" into "/h/d/s".
        const std::string named = canonical == "/" ? point : given + point.substr(canonical.size());
        // A point listed twice, as with stacked mounts, is reported once.
        if (std::find(found.begin(), found.end(), named) == found.end())
            found.push_back(named);
    }
    return found;
}

bool IsMountPoint(const std::string& path)
{
    const std::string p = WithoutTrailingSlash(path);
    const std::string above = std::filesystem::path(p).parent_path().string();
    struct stat st = {}, up = {};
    // The root and a symbolic link are never mount points here; lstat keeps the link from being
    // followed.
    if (p == "/" || above.empty() || ::lstat(p.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return false;
    // A device change needs no table; a failing stat of the parent falls through to the table.
    if (::stat(above.c_str(), &up) == 0 && up.st_dev != st.st_dev)
        return true;
    const std::optional<std::vector<std::string>> table = MountTable();
    if (!table)
        return false;
    const std::vector<std::string> below = MountPointsAtOrBelow(p, *table);
    // Points come back named through p itself, so p matches only when it is listed exactly.
    return std::find(below.begin(), below.end(), p) != below.end();
}

std::vector<std::string> MountedFileSystems()
{
    // The root is seeded so it appears even when no device or network mount is at "/".
    std::vector<std::string> points = {"/"};
    std::ifstream table("/proc/self/mounts");
    std::string line;
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string device, point, type;
        if (!(fields >> device >> point >> type))
            continue;
        if (device.rfind("/dev/", 0) != 0 && !IsNetworkType(type))
            continue;
        // The trailing slash lets the mounted root match the seeded "/" and be dropped as a
        // duplicate.
        point = WithTrailingSlash(UnescapeMountField(point));
        if (std::find(points.begin(), points.end(), point) == points.end())
            points.push_back(point);
    }
    std::sort(points.begin(), points.end());
    return points;
}

}  // namespace kvr
