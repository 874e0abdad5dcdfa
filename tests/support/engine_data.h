#pragma once
// Small engine data sets written by the tests: a model of the system file
// and the matrix file, and the texts of both files built from it.
#include <array>
#include <string>
#include <vector>

namespace kvr::test {

// One matrix: rows of six cells, each cell a list of item numbers (1-based
// into Items); Items are the item texts in order.
struct MatrixModel {
    std::vector<std::array<std::vector<int>, 6>> Rows;
    std::vector<std::string> Items;

    // The number of combinations: per row the product of its cell counts.
    long Combos() const;
};

// A matrix with one combination whose only non-empty item is `text`.
MatrixModel SingleCombo(const std::string& text);

struct ElementModel {
    int Block = 10;
    // Phrase index of option columns 1..
    std::vector<int> Phrases;
    int Column0 = 0;  // phrase index of column 0
};

struct EngineModel {
    std::vector<MatrixModel> Messages;  // at least 16
    std::vector<MatrixModel> Sections;
    std::vector<ElementModel> Elements;  // element 0 first
    int MaxOptions = 3;
    int SeqExtra = 5;
    int MaxSections = 3;
    std::vector<int> Breaks;
    std::vector<int> Joins;
    int SysBlocks = 14;
    std::string FinalWord = "Parity";
};

// The system file's fields in order; the first twelve are the header
// (NumElements, MaxOptions, NumMessages, NumSections, two reserved values,
// SeqExtra, MaxSections, a reserved value, NumBreakElems, NumJoinElems,
// SysBlocks). The final word is the last field.
std::vector<std::string> SysFields(const EngineModel& model);

enum class Layout { OnePerLine, OneLineCommas, Mixed };
std::string JoinFields(const std::vector<std::string>& fields, Layout layout);

// One matrix record of the matrix file.
std::string MatrixRecord(const MatrixModel& matrix);
// The whole matrix file: the Message records, then the Section records.
std::string MtxText(const EngineModel& model);

// Writes both files into the install folder's exe folder.
void WriteEngineFiles(const EngineModel& model, Layout layout = Layout::Mixed);

// Resets the engine, its exchange values and the phrase banks.
void ResetEngine();

}  // namespace kvr::test
