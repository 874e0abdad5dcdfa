#pragma once
// The readable source of the engine's data and its compilation into the two
// files the engine reads, Kvr41.sys and Kvr41.mtx.
//
// Source files (data/source/*.txt), one statement a line, '#' starts a
// comment:
//   group <bank> <label index|0> <first>-<last> <kind> <name> [words]
//       A run of phrases of one bank: its label entry (0 when the run has
//       none), its phrases and the kind of phrase it holds. A label index
//       must hold the name as its text. A one-word phrase with a hyphen is
//       refused as a label unless the group is marked "words": its
//       hyphenated phrases are compounds ("Self-esteem", "Personally-").
//   element <Name> <kind> <bank>:<group> <ranges> [<bank>:<group> <ranges>]...
//       An engine element: its option columns are the listed phrases, in
//       order. Ranges are "a-b" or "a" joined by commas, or "all" for the
//       whole group. Every group named must be of the element's kind.
//   break <Name>...   the break elements in list order
//   join <Name>...    the join elements: dashes, and prefixes (first halves
//                     ending in a hyphen) that the next phrase attaches to
//   section <Name>    starts a Section matrix
//   message <Mtype>   starts the Message matrix of a message type
//   row <cell> | <cell> | ...
//       A row of the matrix above, up to six cells; a cell is alternatives
//       separated by " / ", each alternative a list of element names (in a
//       section) or section names (in a message); "-" is the empty
//       alternative. An alternative ending in "*<n>" stands n times over
//       ("A B *3 / C" is "A B / A B / A B / C"). Missing cells hold the empty
//       alternative.
//   kinds <Mtype> <kind>...
//       Restricts the elements a message type may reach to these kinds.
#include <map>
#include <string>
#include <vector>

namespace kvr::datac {

// Where a statement stands, for the messages of the compiler.
struct Place {
    std::string File;
    int Line = 0;
    std::string Text() const { return File + ":" + std::to_string(Line); }
};

struct Group {
    int Bank = 0;
    int LabelIndex = 0;
    int First = 0, Last = 0;
    std::string Kind, Name;
    bool Words = false;  // one-word hyphenated phrases are compounds, not labels
    Place At;
};

struct Element {
    std::string Name, Kind;
    int Bank = 0;
    std::vector<int> Phrases;  // option columns 1 up
    std::vector<std::string> Groups;
    Place At;
};

// One matrix: rows of six cells, each cell its alternatives, each
// alternative a list of names.
using Alternative = std::vector<std::string>;
using Cell = std::vector<Alternative>;
struct Matrix {
    std::string Name;
    std::vector<std::vector<Cell>> Rows;
    std::vector<Place> RowAt;
    Place At;
};

struct Source {
    std::vector<Group> Groups;
    std::vector<Element> Elements;
    std::vector<std::string> Breaks, Joins;
    std::vector<Matrix> Sections;
    std::map<int, Matrix> Messages;
    std::map<int, std::vector<std::string>> Kinds;
};

// A fault of the source: where it stands and what is wrong.
struct SourceError {
    std::string Message;
};

// Reads the statements of the files, in the order given.
Source ReadSource(const std::vector<std::string>& paths);

// The banks as loaded by their loaders, by block; slot 0 unused.
using BankTexts = std::vector<std::vector<std::string>>;
BankTexts LoadedBanks();

struct Compiled {
    std::string Sys, Mtx;
    // Statistics for the report.
    int MaxSections = 0, MaxElements = 0;
};

// Checks the source against the banks and writes both files. Throws
// SourceError with the place of the first fault.
Compiled Compile(const Source& source, const BankTexts& banks);

// Elements that no section uses (the break and join lists aside).
std::vector<std::string> UnusedElements(const Source& source);

// Every phrase of each message type's reach: element names by Mtype.
std::map<int, std::vector<std::string>> ElementsByMessage(const Source& source);

}  // namespace kvr::datac
