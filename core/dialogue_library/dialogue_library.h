#pragma once
// The Dialogue Library: saved Dialogues as pairs of files of the same name in
// "isp/" (the Inspiration) and "dlg/" (the Dialogue text), their names, the
// listing in date order with its captions, the two limits that keep the
// library small, saving and deleting a pair, the Read window's order of the
// listing, and whole-file reading and writing.
#include "platform/base/files.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kvr {

// The per-rank values have room for ranks 1 to 99 (slot 0 unused).
constexpr int MaxDialogueRanks = 99;

// One instance, DialogueLibrary. Owner: the procedures below: the listing
// publishes DialogueCount to DialogueShortDate; ReadTextFile and
// ParseDialogueName set DialogueDate, which the Write window also sets to
// the date of the Dialogue it shows (a resumed one's kept date, the time of
// a Save or of the last exchange). (The Read window dates the Dialogue it shows in
// its own state, through the forms of the two that take a date.)
struct DialogueLibraryState {
    // Published by a completed listing; rank 1 is the oldest Dialogue.
    std::int16_t DialogueCount = 0;
    // The Dialogues the Library holds: DialogueCount, or more in a run whose
    // start reset the limits, which keeps them all but ranks only the latest
    // 99. What the user is told of the Library's size and what Clean
    // deletes go by it.
    std::int16_t DialoguesHeld = 0;
    // The age of the oldest Dialogue held, ranked or not.
    std::int16_t OldestDialogueAge = 0;
    // True while the Library cannot be listed: the last listing failed and
    // so did its listing again. The values here are then those of the last
    // completed listing (none before the first), which may not be what the
    // Library holds; the next completed listing sets it back to false.
    bool ListingFailed = false;
    std::array<std::string, MaxDialogueRanks + 1> DialogueName;
    std::array<std::string, MaxDialogueRanks + 1> DialogueLongDate;   // "Monday, 3:05 pm, January 5, 2004"
    std::array<std::string, MaxDialogueRanks + 1> DialogueLabel;      // "Earliest, Jan 3", "Prior, ...", "Latest, ..."
    std::array<std::string, MaxDialogueRanks + 1> DialogueShortDate;  // "04-01-05"
    // The date and time of the Dialogue being shown or handled.
    LocalDateTime DialogueDate;
};
extern DialogueLibraryState DialogueLibrary;

// The name of a Dialogue dated date: year minus 1950, month, day, hour, ".",
// minute and a final digit ("54010515.050"). The final digit is 0 unless
// something stands at that name in "isp/" or "dlg/" (a pair already saved,
// or anything else, which is not the program's to replace) or a delete's
// journal still names it; then it is the first of 1 to 9 still free, so a
// second Dialogue of the same minute does not replace the first. Raises 58
// when all ten names of the minute are taken.
std::string MakeDialogueName(const LocalDateTime& date);

// Sets DialogueDate to the date and time a Dialogue name encodes (seconds 0).
// Raises 13 when the name is not of that form or its numbers make no valid
// date and time; DialogueDate is then unchanged.
void ParseDialogueName(const std::string& name);
// The same into date, a date of the caller's own (the Read window's shown
// Dialogue), leaving DialogueDate alone.
void ParseDialogueName(const std::string& name, LocalDateTime& date);

// Lists the library, deletes the oldest pair while there are more Dialogues
// than MaxDialogueFiles or the oldest is older than MaxDialogueDays (never
// the last one, and never the pair named spare: the one a Save has just
// written, whatever its date), and publishes the listing. Files in "isp/"
// whose names are not Dialogue names are left alone and not listed. While
// Settings.LimitsHeld no pair is deleted; the latest 99 are published, and
// DialoguesHeld and OldestDialogueAge tell the whole Library.
// Reports its own failure in a message box, then lists the Library again
// without deleting anything and publishes what it holds; when that fails
// too, nothing more is shown or published and ListingFailed is set.
// DialogueDate, the shown Dialogue's date, is left as it was.
void ListDialogueLibrary(const std::string& spare = {});

// The Dialogues the listing shows: DialogueCount, or none while the Library
// cannot be listed, whatever an earlier listing left.
int ListedDialogueCount();

// The number of Dialogues in "isp/" and the age in whole days of the oldest
// (0 and 0 when there is none), as a listing would find them.
struct LibraryExtent {
    long Count = 0;
    long OldestAge = 0;
};
LibraryExtent MeasureDialogueLibrary();

// Saves a Dialogue dated date as a new pair under MakeDialogueName's name,
// which it returns, and removes the files named in ended (the kept files of
// the Dialogue saved) in the same step: a failure, a kill or a power cut at
// any moment leaves either the library without the pair and ended in place,
// or the whole pair and ended gone. Both halves are written and flushed
// beside their places, then a journal naming the pair ("exe/savel.tmp")
// commits the step; a failure before it is raised with nothing written, and
// RecoverKeptFiles finishes a step whose journal stands. The listing
// is not renewed.
std::string SaveDialoguePair(const LocalDateTime& date, const std::string& inspiration, const std::string& dialogue,
                             const std::vector<std::string>& ended = {});

// The kept set, the unfinished Dialogue kept in "exe/", in the order its
// files are written and read.
std::vector<std::string> KeptSetPaths();
// The kept files a Save or New ends, the Dialogue text first: once it is
// gone no start offers the Dialogue again, whatever is left of the others.
// The Suggestion stays for the next Dialogue.
std::vector<std::string> EndedKeptPaths();

// At start, before the settings are read, the library is listed or the
// kept files are read: finishes a temporary save of the kept set or a Save
// whose journal stands, removes the new files of one that never reached it,
// removes a lone "dlg/" text that the kept Dialogue still holds, left by a
// Save cut between its halves (by an earlier version), and finishes a
// delete whose journal stands ("exe/delete.tmp"): of each pair it names, a
// file left without its twin goes; a whole pair stays.
void RecoverKeptFiles();

// Raises what would stop DeleteDialoguePair from deleting the pair of that
// name whole, without deleting anything: 13 for a name that is not a
// Dialogue name, 53 when its "isp/" file is missing, and the error of
// either removal (70 when the user may not remove files from the folder,
// 75 for a folder at the name, 76 for a folder that is missing or a
// symbolic link). A missing "dlg/" file is no hindrance.
void CheckPairDeletable(const std::string& name);

// What a delete of a pair did, set as it goes, so that the caller learns it
// from a delete that fails part-way too.
struct PairDeletion {
    // The "isp/" file went: the Dialogue has left the Library.
    bool LeftLibrary = false;
};

// Deletes the pair of that name, whole or not at all: CheckPairDeletable
// first, then "isp/", then "dlg/", under a journal ("exe/delete.tmp")
// naming the pair from before the first removal until both are on the
// disk, so that a kill or a power cut between the two leaves a half that
// the next start removes. A failure is raised. When the "dlg/" file is
// missing, the "isp/" file is deleted and 53 raised after it, so nothing
// of the pair is left; a file that is a symbolic link is removed itself,
// never what it points to.
void DeleteDialoguePair(const std::string& name, PairDeletion& done);
void DeleteDialoguePair(const std::string& name);

// Deletes every Dialogue pair in the Library, ranked or not, the latest
// first, each as DeleteDialoguePair does, once every pair is checked
// deletable: a pair that is not stops Clean before any pair is deleted. One
// journal names them all. A failure is raised; the pairs deleted before it
// stay deleted, the others stay. Files in "isp/" whose names are not
// Dialogue names are left alone.
void DeleteAllDialoguePairs();

// Fills ReaderCoupling.DialogueListMap from the published listing: slot k,
// 1 to DialogueCount, holds the rank shown at position k of the Read
// window's Index box, the latest Dialogue first.
void FillDialogueListMap();

// Reads the whole file at the install-folder path ("/isp/" + name) byte for
// byte and sets DialogueDate to its last-modified date and time. A failure is
// raised; text and DialogueDate are then unchanged.
void ReadTextFile(const std::string& path, std::string& text);
// The same with the file's date put into date, leaving DialogueDate alone.
void ReadTextFile(const std::string& path, std::string& text, LocalDateTime& date);
// Creates or replaces the file at the install-folder path with exactly text,
// readable by the user only; a failure or a kill leaves the old file or the
// new one whole.
void WriteTextFile(const std::string& path, const std::string& text);

// Date texts with English day and month names, whatever the locale.
// "Monday, 3:05 pm" (or "PM" when upperCaseAmPm).
std::string WeekdayTimeText(const LocalDateTime& date, bool upperCaseAmPm);
// "January 5, 2004".
std::string MonthDayYearText(const LocalDateTime& date);
// The caption form of a Dialogue's date: "Monday, 3:05 pm, January 5, 2004".
std::string DialogueDateText(const LocalDateTime& date);

// Whole days from date to now, counted in local calendar days and clock time
// (no daylight-saving hour), rounded to the nearest day, halves to even.
long AgeInDays(const LocalDateTime& date, const LocalDateTime& now);

}  // namespace kvr
