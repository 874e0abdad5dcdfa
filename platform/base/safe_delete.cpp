#include "platform/base/safe_delete.h"

#include "platform/base/xdg_folders.h"

#include <algorithm>
#include <cerrno>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kvr {
namespace {

// One component of a path: not empty, not "." or "..", no '/'.
bool IsPlainName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

// An absolute path in its normal form: "/" alone, or plain names each after
// one '/'.
bool IsNormalAbsolute(const std::string& path)
{
    if (path.empty() || path[0] != '/')
        return false;
    if (path == "/")
        return true;
    for (std::size_t start = 1;;) {
        const std::size_t end = path.find('/', start);
        if (!IsPlainName(path.substr(start, end - start)))
            return false;
        if (end == std::string::npos)
            return true;
        start = end + 1;
    }
}

// Whether path is the folder itself or lies inside it (both normal).
bool IsAtOrInside(const std::string& path, const std::string& folder)
{
    if (folder == "/")
        return true;
    return path.compare(0, folder.size(), folder) == 0 && (path.size() == folder.size() || path[folder.size()] == '/');
}

// The folders a target may lie in: the user's home, and the data home,
// config home and desktop folder the special folders name, which may lie
// elsewhere (a data disk). Each is absolute and normal, and never "/".
std::vector<std::string> AllowedRoots()
{
    std::vector<std::string> roots;
    for (const std::string& folder : {HomeFolder(), DataHome(), ConfigHome(), SpecialFolderPath(Csidl::Desktop)}) {
        const std::string root = NormalFolder(folder);
        if (IsNormalAbsolute(root) && root != "/")
            roots.push_back(root);
    }
    return roots;
}

}  // namespace

DeleteRefusal DeleteRefusalInside(const std::string& base, const std::string& name)
{
    const std::string home = NormalFolder(HomeFolder());
    if (!IsNormalAbsolute(home))
        return DeleteRefusal::HomeNotFullPath;
    if (home == "/")
        return DeleteRefusal::HomeIsRoot;
    if (!IsNormalAbsolute(base) || !IsPlainName(name))
        return DeleteRefusal::NotFullPath;
    const std::string target = InFolder(base, name);
    bool inside = false;
    for (const std::string& root : AllowedRoots())
        inside = inside || (target != root && IsAtOrInside(target, root));
    if (!inside)
        return DeleteRefusal::Outside;
    std::vector<std::string> kept = XdgBaseFolders();
    kept.push_back(home);
    kept.push_back(SpecialFolderPath(Csidl::Desktop));
    for (const std::string& folder : kept)
        if (IsAtOrInside(NormalFolder(folder), target))
            return DeleteRefusal::HoldsKeptFolder;
    return DeleteRefusal::None;
}

bool DeleteAllowedInside(const std::string& base, const std::string& name)
{
    return DeleteRefusalInside(base, name) == DeleteRefusal::None;
}

namespace {

class OpenFolder {
public:
    explicit OpenFolder(const std::string& path) : fd_(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}
    ~OpenFolder()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    OpenFolder(const OpenFolder&) = delete;
    OpenFolder& operator=(const OpenFolder&) = delete;
    int Fd() const { return fd_; }

private:
    int fd_;
};

// A file that nobody may write: read-only, so it is not deleted.
bool IsReadOnlyFile(const struct stat& st)
{
    return !S_ISDIR(st.st_mode) && !S_ISLNK(st.st_mode) && (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

struct TreeWalk {
    dev_t Device;      // the file system the deletion stays on
    std::string Last;  // full path of the item deleted after all others ("" none)
    std::vector<std::string> Stayed;

    // Whether the item is the last one or a folder that holds it.
    bool LeadsToLast(const std::string& path) const
    {
        return !Last.empty() && (path == Last || Last.rfind(path + "/", 0) == 0);
    }

    void DeleteEntry(int folderFd, const std::string& name, const std::string& path);
    void DeleteContents(int folderFd, const std::string& name, const std::string& path, const struct stat& checked);
};

void TreeWalk::DeleteEntry(int folderFd, const std::string& name, const std::string& path)
{
    struct stat st = {};
    if (::fstatat(folderFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno != ENOENT)
            Stayed.push_back(path);
        return;
    }
    if (S_ISDIR(st.st_mode)) {
        if (st.st_dev != Device) {
            Stayed.push_back(path);
            return;
        }
        DeleteContents(folderFd, name, path, st);
        if (::unlinkat(folderFd, name.c_str(), AT_REMOVEDIR) != 0)
            Stayed.push_back(path);
        return;
    }
    if (IsReadOnlyFile(st) || ::unlinkat(folderFd, name.c_str(), 0) != 0)
        Stayed.push_back(path);
}

// Deletes what the folder holds. A folder that cannot be opened, or that
// is no longer the one checked (something was put in its place), is left
// as it is: its own deletion then fails, or deletes only an empty folder.
void TreeWalk::DeleteContents(int folderFd, const std::string& name, const std::string& path,
                              const struct stat& checked)
{
    const int fd = ::openat(folderFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat opened = {};
    DIR* dir = nullptr;
    if (::fstat(fd, &opened) != 0 || opened.st_dev != checked.st_dev || opened.st_ino != checked.st_ino ||
        !(dir = ::fdopendir(fd))) {
        ::close(fd);
        return;
    }
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string n = entry->d_name;
        if (n != "." && n != "..")
            names.push_back(n);
    }
    std::stable_partition(names.begin(), names.end(),
                          [&](const std::string& n) { return !LeadsToLast(path + "/" + n); });
    for (const std::string& n : names)
        DeleteEntry(fd, n, path + "/" + n);
    ::closedir(dir);
}

DeleteReport DeleteInside(const std::string& base, const std::string& name, bool folder, const std::string& last)
{
    if (!DeleteAllowedInside(base, name))
        return {DeleteOutcome::Refused, {}};
    OpenFolder baseFolder(base);
    if (baseFolder.Fd() < 0)
        return {errno == ENOENT || errno == ENOTDIR ? DeleteOutcome::NotFound : DeleteOutcome::Refused, {}};
    struct stat baseSt = {}, st = {};
    if (::fstat(baseFolder.Fd(), &baseSt) != 0)
        return {DeleteOutcome::Refused, {}};
    if (::fstatat(baseFolder.Fd(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return {errno == ENOENT ? DeleteOutcome::NotFound : DeleteOutcome::Refused, {}};
    if (S_ISLNK(st.st_mode) || st.st_dev != baseSt.st_dev)
        return {DeleteOutcome::Refused, {}};
    if (S_ISDIR(st.st_mode) != folder)
        return {DeleteOutcome::NotFound, {}};
    const std::string target = InFolder(base, name);
    TreeWalk walk{st.st_dev, last.empty() ? "" : InFolder(target, last), {}};
    walk.DeleteEntry(baseFolder.Fd(), name, target);
    if (walk.Stayed.empty())
        return {DeleteOutcome::Deleted, {}};
    return {DeleteOutcome::Incomplete, std::move(walk.Stayed)};
}

}  // namespace

DeleteReport DeleteFolderInside(const std::string& base, const std::string& name, const std::string& last)
{
    return DeleteInside(base, name, true, last);
}

DeleteReport DeleteFileInside(const std::string& base, const std::string& name)
{
    return DeleteInside(base, name, false, "");
}

}  // namespace kvr
