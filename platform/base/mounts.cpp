#include "platform/base/mounts.h"

#include "platform/base/files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace kvr {
namespace {

std::function<bool(const std::string&)> mountPointCheck;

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
                out += static_cast<char>(std::stoi(digits, nullptr, 8));
                i += 3;
                continue;
            }
        }
        out += field[i];
    }
    return out;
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
    while (p.has_parent_path() && p.parent_path() != p) {
        struct stat up = {};
        if (::stat(p.parent_path().c_str(), &up) != 0 || up.st_dev != dev)
            break;
        p = p.parent_path();
    }
    return WithTrailingSlash(p.string());
}

bool IsMountPoint(const std::string& path)
{
    if (mountPointCheck)
        return mountPointCheck(path);
    std::string p = path;
    while (p.size() > 1 && p.back() == '/')
        p.pop_back();
    const std::string above = std::filesystem::path(p).parent_path().string();
    struct stat st = {}, up = {};
    return p != "/" && !above.empty() && ::lstat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode) &&
           ::stat(above.c_str(), &up) == 0 && up.st_dev != st.st_dev;
}

void SetMountPointCheck(std::function<bool(const std::string& path)> check)
{
    mountPointCheck = std::move(check);
}

std::vector<std::string> MountedFileSystems()
{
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
        point = WithTrailingSlash(UnescapeMountField(point));
        if (std::find(points.begin(), points.end(), point) == points.end())
            points.push_back(point);
    }
    std::sort(points.begin(), points.end());
    return points;
}

}  // namespace kvr
