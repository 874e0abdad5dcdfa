#include "platform/base/files.h"

#include "platform/base/errors.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace kvr {

[[noreturn]] void RaiseErrno(int e)
{
    switch (e) {
    case ENOENT: Raise(Err::FileNotFound);
    case ENOTDIR: Raise(Err::PathNotFound);
    case EISDIR: Raise(Err::PathFileAccess);  // a folder where a file should be
    case EACCES:
    case EPERM:
    case EROFS: Raise(Err::PermissionDenied);
    case ENOMEM: Raise(Err::OutOfMemory);
    case ENOSPC:
    case EDQUOT: Raise(Err::DiskFull);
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

std::function<void(FileStep, const std::string&)> stepHook;
std::function<std::uintmax_t(const std::string&)> freeSpaceSource;
std::function<void(const std::string&)> listingHook;

void Step(FileStep step, const std::string& path)
{
    if (stepHook)
        stepHook(step, path);
}

// The mode a new file is made with (the file-creation mask then applies).
mode_t FileMode(FileAccess access)
{
    switch (access) {
    case FileAccess::Private: return 0600;
    case FileAccess::PrivateProgram: return 0700;
    case FileAccess::Executable: return 0755;
    case FileAccess::Shared: break;
    }
    return 0666;
}

mode_t FolderMode(FileAccess access)
{
    switch (access) {
    case FileAccess::Private:
    case FileAccess::PrivateProgram: return 0700;
    case FileAccess::Executable: return 0755;
    case FileAccess::Shared: break;
    }
    return 0777;
}

// The new file being written, for RemoveFileBeingWritten: the path is
// complete before the mark says so, and the mark goes before it changes.
char beingWritten[4096];
volatile std::sig_atomic_t beingWrittenMarked = 0;

class BeingWritten {
public:
    BeingWritten() = default;
    explicit BeingWritten(const std::string& path) { Mark(path); }
    ~BeingWritten() { Clear(); }
    BeingWritten(const BeingWritten&) = delete;
    BeingWritten& operator=(const BeingWritten&) = delete;
    void Mark(const std::string& path)
    {
        Clear();
        if (path.size() >= sizeof beingWritten)
            return;
        std::memcpy(beingWritten, path.c_str(), path.size() + 1);
        std::atomic_signal_fence(std::memory_order_seq_cst);
        beingWrittenMarked = 1;
    }
    void Clear()
    {
        beingWrittenMarked = 0;
        std::atomic_signal_fence(std::memory_order_seq_cst);
    }
};

// The name of a new set-aside folder: base and the present date and time,
// with " (2)", " (3)" ... behind them when something stands there.
std::string SetAsideName(const std::string& base)
{
    const LocalDateTime t = Now();
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, " %04d-%02d-%02d %02d.%02d.%02d", t.Year, t.Month, t.Day, t.Hour, t.Minute,
                  t.Second);
    std::string name = base + stamp;
    for (int n = 2; EntryExists(name); ++n)
        name = base + stamp + " (" + std::to_string(n) + ")";
    return name;
}

// Frees a name the program writes a file at and renames, or removes: a file
// or link there is removed; a folder, which no removal of a file may take,
// is set aside whole beside it ("Corvex.ini.new set aside 2026-12-15
// 10.42.07"), so that it neither blocks every later write nor is lost. True
// when anything was there.
bool ClearScratchName(const std::string& path)
{
    if (::unlink(path.c_str()) == 0)
        return true;
    const int e = errno;
    if (e == ENOENT)
        return false;
    struct stat st = {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        RaiseErrno(e);
    SetAsideFiles(path + " set aside", {path});
    return true;
}

// Writes every byte to the open file; false with errno set on a failure.
bool WriteFully(int fd, const std::string& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Creates a new file of the program's own name, open for writing: what
// stands at the name is cleared first (ClearScratchName), and a link is
// never followed.
int CreateNewFile(const std::string& path, mode_t mode)
{
    ClearScratchName(path);
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd < 0)
        RaiseOpenError(path, errno);
    return fd;
}

// Creates the file anew (CreateNewFile), writes the bytes and flushes them
// to the disk. On a failure the file is removed and the error raised.
void WriteNewFile(const std::string& path, const std::string& bytes, FileAccess access)
{
    Step(FileStep::Create, path);
    int fd = CreateNewFile(path, FileMode(access));
    int error = 0;
    try {
        Step(FileStep::Write, path);
        if (!WriteFully(fd, bytes))
            error = errno;
        Step(FileStep::Flush, path);
        if (error == 0 && ::fsync(fd) != 0)
            error = errno;
    } catch (...) {
        ::close(fd);
        ::unlink(path.c_str());
        throw;
    }
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error != 0) {
        ::unlink(path.c_str());
        RaiseErrno(error);
    }
}

// A rename reaches the disk with its folder.
void SyncFolder(const std::string& path)
{
    const std::string folder = fs::path(path).parent_path().string();
    FlushFolder(folder.empty() ? "." : folder);
}

void RenameOver(const std::string& from, const std::string& to)
{
    Step(FileStep::Rename, to);
    if (::rename(from.c_str(), to.c_str()) != 0)
        RaiseErrno(errno);
}

// True when there was a file to remove.
bool RemoveIfThere(const std::string& path)
{
    Step(FileStep::Remove, path);
    return ClearScratchName(path);
}

// Whether a file found at a path may be read whole: an ordinary file, and,
// when only the program's own file is read, one with no other name.
bool ReadableFile(const struct stat& st, bool own)
{
    return S_ISREG(st.st_mode) && (!own || st.st_nlink == 1);
}

// The whole file. Only an ordinary file is opened: a FIFO would wait for a
// writer, and a device may act on being opened. Should one take the file's
// place after the look, the open does not wait (O_NONBLOCK) and the look is
// made again on what was opened. The program's own file (own) is looked at
// and opened without following a symbolic link.
std::string ReadWholeFile(const std::string& path, bool own)
{
    struct stat st = {};
    if ((own ? ::lstat(path.c_str(), &st) : ::stat(path.c_str(), &st)) != 0)
        RaiseOpenError(path, errno);
    if (!ReadableFile(st, own))
        RaiseErrno(EISDIR);
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (own ? O_NOFOLLOW : 0));
    if (fd < 0)
        RaiseOpenError(path, own && errno == ELOOP ? EISDIR : errno);
    std::string data;
    bool ordinary = ::fstat(fd, &st) == 0 && ReadableFile(st, own);
    bool failed = false;
    char buf[65536];
    while (ordinary) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        failed = n < 0;
        if (n <= 0)
            break;
        data.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    if (!ordinary)
        RaiseErrno(EISDIR);
    if (failed)
        Raise(Err::DeviceIO);
    return data;
}

}  // namespace

std::string ReadAllBytes(const std::string& path)
{
    return ReadWholeFile(path, false);
}

std::string ReadOwnFile(const std::string& path)
{
    return ReadWholeFile(path, true);
}

void WriteAllBytes(const std::string& path, const std::string& bytes)
{
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        RaiseOpenError(path, errno);
    int error = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size() ? 0 : errno;
    if (std::fclose(f) != 0 && error == 0)
        error = errno;
    if (error != 0)
        RaiseErrno(error);
}

namespace {

// Opens the ordinary file at the path for writing, made when missing; -1 with
// errno set when anything else stands there: a link is never followed (it
// would write over what it points to), a FIFO never waited on, and a file
// with another name besides this one (a hard link) never written, since the
// writing would change it under that name too. Opening truncates nothing,
// so what it refuses is left as it was; the one change it makes is a missing
// file, made empty.
int OpenOrdinaryFile(const std::string& path)
{
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
    struct stat st = {};
    if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink > 1)) {
        ::close(fd);
        errno = EINVAL;
        return -1;
    }
    return fd;
}

// Sets the folder at the path aside whole beside it. One that may not move
// into another (one without write permission: the move would change its
// "..") is set aside by renaming it, in its place, to the name of the folder
// it would have gone into.
void SetAsideFolder(const std::string& path)
{
    try {
        SetAsideFiles(path + " set aside", {path});
    } catch (const KvrError& e) {
        if (e.Code() != Err::PermissionDenied)
            throw;
        RenameOver(path, SetAsideName(path + " set aside"));
        SyncFolder(path);
    }
}

// Frees a scratch name the program overwrites in place of what stands there
// that it cannot use as its own file: besides what ClearNonFile clears, the
// program's own file that it may not write, which keeps nothing, and
// another name of a file, whose file stays as it is, are removed.
void ClearOwnScratchName(const std::string& path)
{
    if (!ClearNonFile(path))
        ClearScratchName(path);
}

}  // namespace

bool ClearNonFile(const std::string& path)
{
    struct stat st = {};
    if (::lstat(path.c_str(), &st) != 0) {
        if (errno == ENOENT)
            return false;
        RaiseErrno(errno);
    }
    if (S_ISREG(st.st_mode))
        return false;
    if (S_ISDIR(st.st_mode))
        SetAsideFolder(path);
    else if (::unlink(path.c_str()) != 0)
        RaiseErrno(errno);
    return true;
}

void OverwriteFile(const std::string& path, const std::string& bytes)
{
    int fd = OpenOrdinaryFile(path);
    if (fd < 0 &&
        (errno == EISDIR || errno == ELOOP || errno == ENXIO || errno == EINVAL || errno == EACCES || errno == EPERM)) {
        // What stands at the name in place of a file of the program's own
        // would fail every write, or take it elsewhere.
        ClearOwnScratchName(path);
        fd = OpenOrdinaryFile(path);
    }
    if (fd < 0)
        RaiseOpenError(path, errno);
    int error = 0;
    if (!WriteFully(fd, bytes) || ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error != 0)
        RaiseErrno(error);
}

void ReplaceFile(const std::string& path, const std::string& bytes, FileAccess access)
{
    const std::string fresh = path + ".new";
    BeingWritten mark(fresh);
    WriteNewFile(fresh, bytes, access);
    try {
        RenameOver(fresh, path);
    } catch (...) {
        ::unlink(fresh.c_str());
        throw;
    }
    SyncFolder(path);
}

namespace {

// Each folder that holds one of the paths, flushed once.
void SyncFoldersOf(const std::vector<std::string>& paths)
{
    std::vector<std::string> folders;
    for (const std::string& path : paths) {
        std::string folder = fs::path(path).parent_path().string();
        if (std::find(folders.begin(), folders.end(), folder) == folders.end()) {
            folders.push_back(folder);
            SyncFolder(path);
        }
    }
}

std::vector<std::string> PathsOf(const FileSet& files)
{
    std::vector<std::string> paths;
    for (const auto& file : files)
        paths.push_back(file.first);
    return paths;
}

// After the renames of a committed set: its removals (a missing file is no
// error), every folder flushed, then the journal goes.
void CommitFileSet(const std::vector<std::string>& renamed, const std::string& journal,
                   const std::vector<std::string>& removed)
{
    for (const std::string& path : removed)
        RemoveIfThere(path);
    std::vector<std::string> touched = renamed;
    touched.insert(touched.end(), removed.begin(), removed.end());
    touched.push_back(journal);
    SyncFoldersOf(touched);
    RemoveIfThere(journal);
}

}  // namespace

void ReplaceFileSet(const FileSet& files, const std::string& journal, FileAccess access, const std::string& journalText,
                    const std::vector<std::string>& removed)
{
    const std::vector<std::string> paths = PathsOf(files);
    try {
        for (const auto& [path, bytes] : files)
            WriteNewFile(path + ".new", bytes, access);
        // The new files are in their folders before the journal says so (the
        // journal's own folder is flushed with the journal).
        const std::string journalFolder = fs::path(journal).parent_path().string();
        std::vector<std::string> elsewhere;
        for (const std::string& path : paths)
            if (fs::path(path).parent_path().string() != journalFolder)
                elsewhere.push_back(path);
        SyncFoldersOf(elsewhere);
        WriteNewFile(journal, journalText, access);
        SyncFolder(journal);
    } catch (...) {
        for (const std::string& path : paths)
            ::unlink((path + ".new").c_str());
        throw;
    }
    // From here on the new set is the kept one: a failure or a kill leaves
    // the journal, and the next recovery finishes the renames.
    for (const std::string& path : paths)
        RenameOver(path + ".new", path);
    CommitFileSet(paths, journal, removed);
}

void RecoverFileSet(const std::vector<std::string>& paths, const std::string& journal,
                    const std::vector<std::string>& removed)
{
    struct stat st = {};
    bool committed = ::lstat(journal.c_str(), &st) == 0;
    bool changed = false;
    // Only a file is a journal: anything else at its name commits nothing
    // and is cleared away.
    if (committed && !S_ISREG(st.st_mode)) {
        RemoveIfThere(journal);
        committed = false;
        changed = true;
    }
    for (const std::string& path : paths) {
        const std::string fresh = path + ".new";
        if (::lstat(fresh.c_str(), &st) != 0)
            continue;
        if (committed && S_ISREG(st.st_mode))
            RenameOver(fresh, path);
        else
            RemoveIfThere(fresh);
        changed = true;
    }
    if (committed) {
        // What the set replaces goes only once every file of the set is in
        // its place.
        const bool whole = std::all_of(paths.begin(), paths.end(),
                                       [](const std::string& path) { return FileExists(path); });
        CommitFileSet(paths, journal, whole ? removed : std::vector<std::string>{});
    } else if (changed) {
        // With no journal and nothing renamed or removed, as at an ordinary
        // start, there is nothing to flush.
        SyncFoldersOf(paths);
    }
}

void FlushFolder(const std::string& folder)
{
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);  // a folder that cannot be flushed still holds the change
    ::close(fd);
}

void RemoveFilesDurably(const std::vector<std::string>& paths)
{
    std::vector<std::string> removed;
    for (const std::string& path : paths)
        if (RemoveIfThere(path))
            removed.push_back(path);
    SyncFoldersOf(removed);
}

std::string SetAsideFiles(const std::string& base, const std::vector<std::string>& paths)
{
    const std::string folder = SetAsideName(base);
    std::vector<std::string> moved;
    try {
        for (const std::string& path : paths) {
            struct stat st = {};
            if (::lstat(path.c_str(), &st) != 0 || S_ISLNK(st.st_mode))
                continue;
            if (moved.empty())
                MakeFolder(folder, FileAccess::Private);
            const std::string to = folder + "/" + fs::path(path).filename().string();
            RenameOver(path, to);
            moved.push_back(path);
            moved.push_back(to);
        }
    } catch (...) {
        if (moved.empty())
            ::rmdir(folder.c_str());  // made for nothing
        throw;
    }
    if (moved.empty())
        return {};
    SyncFoldersOf(moved);
    return folder;
}

void SetFileStepHook(std::function<void(FileStep, const std::string& path)> hook)
{
    stepHook = std::move(hook);
}

bool FileExists(const std::string& path)
{
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool EntryExists(const std::string& path)
{
    struct stat st = {};
    return ::lstat(path.c_str(), &st) == 0;
}

void MakeFolder(const std::string& path, FileAccess access)
{
    if (::mkdir(path.c_str(), FolderMode(access)) != 0)
        RaiseOpenError(path, errno);
}

std::vector<std::string> MissingFolders(const std::string& path)
{
    std::vector<std::string> missing;
    for (fs::path p = path; !p.empty() && !EntryExists(p.string()); p = p.parent_path()) {
        missing.insert(missing.begin(), p.string());
        if (p == p.parent_path())
            break;
    }
    return missing;
}

bool CanWriteIn(const std::string& folder)
{
    return ::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

bool IsSymbolicLink(const std::string& path)
{
    std::string p = path;
    while (p.size() > 1 && p.back() == '/')
        p.pop_back();
    struct stat st = {};
    return ::lstat(p.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

void MakeOwnFolder(const std::string& path, FileAccess access)
{
    if (IsSymbolicLink(path))
        Raise(Err::PathFileAccess);
    if (!EntryExists(path))
        MakeFolder(path, access);
}

namespace {

// Copies the open source into the open new file with the source's dates
// and the given permission bits; false with errno set.
bool CopyInto(int in, int out, const struct stat& st, mode_t mode)
{
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(in, buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            break;
        if (!WriteFully(out, std::string(buf, static_cast<std::size_t>(n))))
            return false;
    }
    const timespec times[2] = {st.st_atim, st.st_mtim};
    return ::fchmod(out, mode) == 0 && ::futimens(out, times) == 0;
}

}  // namespace

void RemovePartialReplacement(const std::string& target)
{
    const std::string fresh = target + ".new";
    struct stat st = {};
    if (::lstat(fresh.c_str(), &st) == 0 && S_ISREG(st.st_mode))
        ::unlink(fresh.c_str());
}

void RemoveFileBeingWritten()
{
    if (beingWrittenMarked)
        ::unlink(beingWritten);
}

void FileCopy(const std::string& source, const std::string& target, FileAccess access)
{
    int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        RaiseOpenError(source, errno);
    const std::string fresh = target + ".new";
    int out = -1;
    BeingWritten mark;
    std::exception_ptr failure;
    try {
        struct stat st = {};
        if (::fstat(in, &st) != 0)
            RaiseErrno(errno);
        if (!S_ISREG(st.st_mode))
            RaiseErrno(EISDIR);
        mark.Mark(fresh);
        Step(FileStep::Create, target);
        out = CreateNewFile(fresh, 0600);
        Step(FileStep::Write, target);
        if (!CopyInto(in, out, st, access == FileAccess::PrivateProgram ? 0700 : 0600))
            RaiseErrno(errno);
        Step(FileStep::Flush, target);
        if (::fsync(out) != 0)
            RaiseErrno(errno);
        int closed = ::close(out);
        out = -2;  // closed; the new file stands
        if (closed != 0)
            RaiseErrno(errno);
        RenameOver(fresh, target);
    } catch (...) {
        failure = std::current_exception();
    }
    ::close(in);
    if (out >= 0)
        ::close(out);
    if (failure) {
        if (out != -1)
            ::unlink(fresh.c_str());
        std::rethrow_exception(failure);
    }
    SyncFolder(target);
}

std::string NearestExistingPath(const std::string& path)
{
    fs::path p = path;
    std::error_code ec;
    while (!p.empty() && !fs::exists(p, ec) && p.has_parent_path() && p.parent_path() != p)
        p = p.parent_path();
    return fs::exists(p, ec) ? p.string() : "";
}

std::uintmax_t DiskFreeSpace(const std::string& path)
{
    if (freeSpaceSource)
        return freeSpaceSource(path);
    const std::string p = NearestExistingPath(path);
    struct statvfs vfs = {};
    if (p.empty() || ::statvfs(p.c_str(), &vfs) != 0)
        Raise(Err::PathNotFound);
    return static_cast<std::uintmax_t>(vfs.f_bavail) * vfs.f_frsize;
}

void SetDiskFreeSpaceSource(std::function<std::uintmax_t(const std::string& path)> source)
{
    freeSpaceSource = std::move(source);
}

LocalDateTime FileDateTime(const std::string& path)
{
    struct stat st = {};
    if (::stat(path.c_str(), &st) != 0)
        RaiseOpenError(path, errno);
    return LocalDateTimeOf(st.st_mtime);
}

void Kill(const std::string& path)
{
    struct stat st = {};
    if (::stat(path.c_str(), &st) != 0)
        RaiseOpenError(path, errno);
    if (!S_ISREG(st.st_mode))
        Raise(Err::FileNotFound);
    if (std::remove(path.c_str()) != 0)
        RaiseErrno(errno);
}

namespace {

// The folder of KillEntry and CheckEntryRemovable, opened without following
// a link, after the name is checked to be one component.
int OpenEntryFolder(const std::string& folder, const std::string& name)
{
    if (name.empty() || name == "." || name == ".." || name.find_first_of(std::string("/\0", 2)) != std::string::npos)
        Raise(Err::FileNotFound);
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dir < 0) {
        if (errno == ENOENT || errno == ENOTDIR || errno == ELOOP)
            Raise(Err::PathNotFound);
        RaiseErrno(errno);
    }
    return dir;
}

}  // namespace

void KillEntry(const std::string& folder, const std::string& name)
{
    Step(FileStep::Remove, folder + "/" + name);
    const int dir = OpenEntryFolder(folder, name);
    const int rc = ::unlinkat(dir, name.c_str(), 0);
    const int e = errno;
    ::close(dir);
    if (rc != 0)
        RaiseErrno(e);
}

bool CheckEntryRemovable(const std::string& folder, const std::string& name)
{
    const int dir = OpenEntryFolder(folder, name);
    struct stat st = {};
    int rc = ::fstatat(dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW);
    int e = errno;
    if (rc == 0 && S_ISDIR(st.st_mode)) {
        rc = -1;
        e = EISDIR;
    }
    // Removing an entry writes its folder: the effective user's rights on
    // it decide, and a read-only file system refuses.
    if (rc == 0) {
        rc = ::faccessat(dir, ".", W_OK | X_OK, AT_EACCESS);
        e = errno;
    }
    ::close(dir);
    if (rc == 0)
        return true;
    if (e == ENOENT)
        return false;
    RaiseErrno(e);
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
    if (listingHook)
        listingHook(folder);
    std::vector<std::string> names;
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    // A missing folder, or a file in its place, holds nothing; a folder that
    // cannot be read is no empty folder, and neither is a listing cut short.
    if (ec == std::errc::no_such_file_or_directory || ec == std::errc::not_a_directory)
        return names;
    for (const fs::directory_iterator end; !ec && it != end; it.increment(ec)) {
        std::error_code fec;
        if (!it->is_regular_file(fec))
            continue;
        std::string name = it->path().filename().string();
        if (MatchPattern(name, pattern))
            names.push_back(name);
    }
    if (ec)
        RaiseErrno(ec.value());
    return names;
}

void SetListingHook(std::function<void(const std::string& folder)> hook)
{
    listingHook = std::move(hook);
}

long DaySerial(int year, int month, int day)
{
    using namespace std::chrono;
    auto ymd = year_month_day{std::chrono::year{year}, std::chrono::month{unsigned(month)},
                              std::chrono::day{unsigned(day)}};
    auto base = year_month_day{std::chrono::year{1899}, December, std::chrono::day{30}};
    return static_cast<long>((sys_days{ymd} - sys_days{base}).count());
}

int Weekday(int year, int month, int day)
{
    using namespace std::chrono;
    auto ymd = year_month_day{std::chrono::year{year}, std::chrono::month{unsigned(month)},
                              std::chrono::day{unsigned(day)}};
    return static_cast<int>(weekday{sys_days{ymd}}.c_encoding());
}

}  // namespace kvr
