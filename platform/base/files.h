#pragma once
// Whole files, dates, deletion and listing. Failures raise the numbered
// errors the program reports: 53 file not found, 76 path not found,
// 70 permission denied, 61 disk full, 57 device I/O error.
#include "platform/base/clock.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace kvr {

// The whole file. Only an ordinary file is opened: anything else at the
// path (a folder, a FIFO, a device) raises 75 without being opened, so that
// no reader waits on it.
std::string ReadAllBytes(const std::string& path);
// The whole file that the program keeps at the path, read only when it is
// the program's own ordinary file: a symbolic link there is never followed,
// and a file with another name besides this one (a hard link) is not read,
// since either may lead to a file of the user's. Both raise 75, as anything
// else that is no ordinary file does.
std::string ReadOwnFile(const std::string& path);
// Creates or overwrites the file with exactly these bytes, in place: for
// scratch files only. A file that must survive a failure or a kill is
// written with ReplaceFile.
void WriteAllBytes(const std::string& path, const std::string& bytes);

// Writes the bytes over the start of the file and cuts it to their length,
// creating it (readable by the user only) when it is missing: a scratch file
// rewritten often, without the cost of creating it anew each time. What
// stands at the path that the program cannot write as a file of its own is
// cleared first: a folder is set aside whole beside it, as at the names that
// ReplaceFile writes and renames (renamed in its place when it may not be
// moved into another folder); a file it may not write, a link, another name
// of a file (a hard link) or a FIFO is removed, never written through or
// waited on.
void OverwriteFile(const std::string& path, const std::string& bytes);

// Clears what stands at a name the program keeps a file of its own at when
// it is no ordinary file: a folder is set aside whole beside it, as
// OverwriteFile does; a link (never followed: what it points to stays as it
// is) or a special file is removed. An ordinary file stays where it is.
// True when anything was cleared; a failure is raised.
bool ClearNonFile(const std::string& path);

// Who may read a file the program writes: the user only (the user's
// writing; a folder 0700), the user only who may also run it (a program,
// 0700), or whoever the user's file-creation mask allows; an executable file
// (a desktop launcher), and a folder made for such files, may also be run or
// opened by them, but is never writable by anyone but the user, whatever the
// mask.
enum class FileAccess { Shared, Private, PrivateProgram, Executable };

// Replaces the file with exactly these bytes so that a failure or a kill at
// any moment leaves either the old file or the new one, never a part: the
// bytes go to a new file in the same folder, are flushed to the disk, and
// the new file is renamed over the old one. A symbolic link at path is
// replaced, never written through. On a failure the old file stays and the
// new one is removed. The new file is path + ".new".
void ReplaceFile(const std::string& path, const std::string& bytes, FileAccess access);

// Files replaced together: a kill at any moment leaves the whole set old or
// the whole set new. Each file's bytes go to path + ".new"; once all are on
// the disk the journal file is created (holding journalText), the new files
// are renamed over the old ones, the files named in removed are removed, and
// the journal is removed; each folder is flushed before the journal goes.
// RecoverFileSet, run before the set is read, finishes a replacement whose
// journal stands (its removals only once every file of the set is in place)
// and removes the new files of one that never reached it.
using FileSet = std::vector<std::pair<std::string, std::string>>;  // path, bytes
void ReplaceFileSet(const FileSet& files, const std::string& journal, FileAccess access,
                    const std::string& journalText = {}, const std::vector<std::string>& removed = {});
void RecoverFileSet(const std::vector<std::string>& paths, const std::string& journal,
                    const std::vector<std::string>& removed = {});
// Flushes the folder's entries to the disk, so that a removal or a rename
// made in it outlives a power cut. A folder that cannot be opened or
// flushed is passed over.
void FlushFolder(const std::string& folder);
// Removes the files in this order (a missing one is no error) and flushes
// the folders of those it removed, so that the removal outlives a power cut.
void RemoveFilesDurably(const std::vector<std::string>& paths);

// Moves what stands at each of the paths, other than a symbolic link (an
// ordinary file, or a folder or special file where a file should be), into
// a new folder named base and the present date and time (base +
// " 2026-12-15 10.42.07", or " (2)", " (3)" ... behind it when that name is
// taken), private whatever the file-creation mask, and flushes the move.
// Returns the folder, or "" when nothing was there. A failure is raised; a
// folder made before a first move failed is removed again.
std::string SetAsideFiles(const std::string& base, const std::vector<std::string>& paths);

// Test seam: runs before each step of writing or removing a file (its path
// given; KillEntry's removals too); a test raises an error there (a full
// disk) or ends a child process (a kill). nullptr removes it.
enum class FileStep { Create, Write, Flush, Rename, Remove };
void SetFileStepHook(std::function<void(FileStep, const std::string& path)> hook);
bool FileExists(const std::string& path);
// Whether anything (a file, a folder, a link) stands at the path.
bool EntryExists(const std::string& path);
// Creates one folder (the folder above must exist): private (mode 0700), or
// as the user's file-creation mask allows (Executable: never writable by
// group or others).
void MakeFolder(const std::string& path, FileAccess access);
// The folders of the path that do not exist yet, the outermost first: those
// a make of the whole path creates, one MakeFolder each.
std::vector<std::string> MissingFolders(const std::string& path);
// A folder the program makes and writes into, never followed when a
// symbolic link stands in its place: made as MakeFolder does when nothing
// stands there; a link there raises 75 (path/file access error). Anything
// else that stands there is left as it is (a file fails the first write).
void MakeOwnFolder(const std::string& path, FileAccess access);
// Whether the user may make and remove files in the folder.
bool CanWriteIn(const std::string& folder);
// Whether a symbolic link stands at the path (a trailing '/' is ignored).
bool IsSymbolicLink(const std::string& path);

// Copies a file, replacing the target so that a failure or a kill at any
// moment leaves the old target or the whole new one, and a program running
// from the old file keeps running: the bytes go to a private new file,
// target + ".new" (what stands at that name is cleared first, as at
// ReplaceFile's: a file or link removed, a folder set aside whole beside
// it), take the source's modification time and the permission bits of
// access (Private 0600, PrivateProgram 0700), whatever the source's, are
// flushed, and the new file is renamed over the target (a link there is
// replaced, never written through). The steps run the step hook like
// ReplaceFile's, with the target's path. What a kill before the rename
// leaves is that new file, for RemovePartialReplacement.
void FileCopy(const std::string& source, const std::string& target, FileAccess access);
// Removes what a ReplaceFile or FileCopy of the target that never reached
// its rename left: its new file (target + ".new", an ordinary file),
// nothing else.
void RemovePartialReplacement(const std::string& target);

// The new file that ReplaceFile or FileCopy is writing, from before it is
// made until its rename: removed by RemoveFileBeingWritten, which is safe to
// call from a signal handler, so that a program ended by a signal leaves no
// part of a file. One file is marked at a time (the writes of one thread).
// ReplaceFileSet's new files are left to RecoverFileSet.
void RemoveFileBeingWritten();

// The path when anything stands there, else the nearest folder above it
// that exists ("" when none does).
std::string NearestExistingPath(const std::string& path);

// Bytes free for the user on the file system that holds the path, or would
// hold it (the nearest folder above that exists). Raises 76 when none can
// be measured.
std::uintmax_t DiskFreeSpace(const std::string& path);
// Test seam: measures in its place (nullptr restores the real measure).
void SetDiskFreeSpaceSource(std::function<std::uintmax_t(const std::string& path)> source);
// Last-modified date and time in local time.
LocalDateTime FileDateTime(const std::string& path);
// Deletes one file (not a folder).
void Kill(const std::string& path);
// Deletes the entry name, one component of a path, inside folder; neither is
// followed when it is a symbolic link: a folder that is one is refused, an
// entry that is one is removed itself, never what it points to. Raises 53
// when there is no such entry (or name is no single component), 76 when the
// folder is missing or not a real folder, 75 when the entry is a folder.
void KillEntry(const std::string& folder, const std::string& name);
// Whether KillEntry would delete the entry, found without deleting it: true
// when it would, false when there is no such entry; raises what it would
// raise otherwise (76 for the folder, 75 for a folder at the name) and 70
// when the user may not remove entries from the folder.
bool CheckEntryRemovable(const std::string& folder, const std::string& name);
// Names (not paths) of the ordinary files in a folder whose names match a
// pattern of '*' and '?', unsorted; "*.*" matches names without a point too.
// A missing folder (or a file in its place) lists nothing; a folder that
// cannot be read, or a listing that fails part-way, raises the numbered
// error (70 permission denied ...), never an empty list.
std::vector<std::string> ListFiles(const std::string& folder, const std::string& pattern);
// Test seam: runs before each listing (the folder given); a test raises an
// error there, as for a folder its user may not read. nullptr removes it.
void SetListingHook(std::function<void(const std::string& folder)> hook);
bool MatchPattern(const std::string& name, const std::string& pattern);

// The numbered error of a failed system call (errno e), and of a failed
// open of the file: a missing file in a missing folder is "path not found".
[[noreturn]] void RaiseErrno(int e);
[[noreturn]] void RaiseOpenError(const std::string& path, int e);
// Days since 30 December 1899 of a calendar date (local calendar days, no
// daylight-saving hour).
long DaySerial(int year, int month, int day);
// 0 Sunday .. 6 Saturday.
int Weekday(int year, int month, int day);

}  // namespace kvr
