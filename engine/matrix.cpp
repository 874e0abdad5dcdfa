#include "core/folders/folders.h"
#include "core/folders/install_layout.h"
#include "core/values/values_file.h"
#include "engine/engine.h"
#include "engine/exchange.h"
#include "engine/seeds.h"
#include "platform/base/clock.h"
#include "platform/base/errors.h"
#include "platform/base/files.h"
#include "platform/base/msgbox.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <new>
#include <string>

namespace kvr {
namespace {

constexpr int CellSlots = MaxCellItems + 1;
constexpr int RowSlots = MatrixColumns + 1;

std::size_t CellSlot(int row, int column)
{
    return static_cast<std::size_t>(row) * RowSlots + column;
}

std::size_t ItemSlot(int row, int column, int position)
{
    return CellSlot(row, column) * CellSlots + position;
}

// A combination count by matrix number; 0 outside the table.
std::int32_t CombosOf(const std::vector<std::int32_t>& combos, int n)
{
    return n >= 0 && n < static_cast<int>(combos.size()) ? combos[n] : 0;
}

// A seed by message position; positions past the seed table take seed 0,
// like the positions past the copied seeds inside it.
float SeedAt(const std::vector<float>& seeds, int position)
{
    return position >= 0 && position < static_cast<int>(seeds.size()) ? seeds[position] : 0.0f;
}

// OptionCount of an element; 0 outside the table.
int OptionsOf(int element)
{
    const auto& counts = Engine.OptionCount;
    return element >= 0 && element < static_cast<int>(counts.size()) ? counts[element] : 0;
}

// floor(count * r) + 1: a number from 1 to count (1 when count is 0).
std::int32_t Pick(std::int32_t count, float r)
{
    return static_cast<std::int32_t>(std::floor(static_cast<double>(count) * static_cast<double>(r))) + 1;
}

void RightTrimBlanks(std::string& s)
{
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
}

}  // namespace

int CellCountOf(int row, int column)
{
    const EngineState& t = Engine;
    if (row < 0 || row > t.NumRows || column < 0 || column > MatrixColumns)
        return 0;
    std::size_t slot = CellSlot(row, column);
    return slot < t.CellCount.size() ? t.CellCount[slot] : 0;
}

int MatrixCellOf(int row, int column, int position)
{
    const EngineState& t = Engine;
    if (row < 0 || row > t.NumRows || column < 0 || column > MatrixColumns || position < 0 || position > MaxCellItems)
        return 0;
    std::size_t slot = ItemSlot(row, column, position);
    return slot < t.MatrixCell.size() ? t.MatrixCell[slot] : 0;
}

void ReadMatrix(ValueReader& f)
{
    EngineState& t = Engine;
    // The previous record goes first, so that a record that fails half-way
    // leaves an empty matrix rather than a mixture.
    t.NumItems = 0;
    t.NumRows = 0;
    t.CellCount.assign(RowSlots, 0);
    t.MatrixCell.assign(RowSlots * CellSlots, 0);
    t.ItemText.assign(1, std::string());
    t.ItemWeight.assign(1, 0);

    f.Int16();
    std::int16_t items = f.Int16();
    std::int16_t rows = f.Int16();
    if (items < 0 || rows < 0)
        Raise(Err::MatrixEnd);

    std::vector<std::int16_t> counts(CellSlot(rows + 1, 0), 0);
    // Cells grow row by row as they are read.
    std::vector<std::int16_t> cells(RowSlots * CellSlots, 0);
    for (int r = 1; r <= rows; ++r) {
        f.Label();  // row label
        cells.resize(ItemSlot(r + 1, 0, 0), 0);
        for (int c = 1; c <= MatrixColumns; ++c) {
            f.Label();  // cell label
            std::int16_t n = f.Int16();
            if (n < 0 || n > MaxCellItems)
                Raise(Err::MatrixEnd);
            counts[CellSlot(r, c)] = n;
            for (int p = 1; p <= n; ++p) {
                std::int16_t item = f.Int16();
                if (item < 1 || item > items)
                    Raise(Err::MatrixEnd);
                cells[ItemSlot(r, c, p)] = item;
            }
        }
    }
    if (f.Int16() != 0)
        Raise(Err::MatrixEnd);

    std::vector<std::string> texts(items + 1);
    std::vector<std::int16_t> weights(items + 1, 0);
    for (int i = 1; i <= items; ++i) {
        std::int32_t number = f.Int32();
        weights[i] = f.Int16();
        texts[i] = f.String();
        if (number != i)
            Raise(Err::MatrixItem);
    }

    t.NumItems = items;
    t.NumRows = rows;
    t.CellCount = std::move(counts);
    t.MatrixCell = std::move(cells);
    t.ItemText = std::move(texts);
    t.ItemWeight = std::move(weights);
}

namespace {

// Where each record of the matrix file begins, found by reading the file
// through once and kept while the file's bytes and the record counts stay
// the same: a look-up then reads its own record alone. Records from the
// first one that does not read on are not indexed; a look-up that reaches
// them reads the file from its start, and fails there as it always did.
struct MatrixRecords {
    std::string Bytes;
    int Messages = -1, Sections = -1;
    // The start of each readable record, then the end of the last one.
    std::vector<std::size_t> Starts;
};

MatrixRecords IndexRecords(std::string bytes, int messages, int sections)
{
    MatrixRecords index;
    index.Messages = messages;
    index.Sections = sections;
    index.Bytes = std::move(bytes);
    ValueReader f(index.Bytes);
    index.Starts.push_back(f.Position());
    for (int i = 0; i < messages + sections; ++i) {
        try {
            ReadMatrix(f);
        } catch (const std::exception&) {
            break;
        }
        index.Starts.push_back(f.Position());
    }
    return index;
}

// Reads every record before the one wanted, as the file's layout requires
// without an index.
void ReadThrough(const std::string& bytes, int record)
{
    ValueReader f(bytes);
    for (int i = 0; i <= record; ++i)
        ReadMatrix(f);
}

MatrixRecords matrixRecords;

}  // namespace

// The record looked up: message n, section n, or, for a number that matches
// nothing, the last record (the last Section matrix).
void FindMatrix(MatrixKind kind, int n)
{
    const EngineState& t = Engine;
    const int records = std::max<int>(0, t.NumMessages) + std::max<int>(0, t.NumSections);
    std::string bytes = ReadAllBytes(InstallPath(InstallLayout::InExe(InstallLayout::MatrixFile)));
    if (records == 0)
        return;
    int record = records - 1;
    if (kind == MatrixKind::Message && n >= 1 && n <= t.NumMessages)
        record = n - 1;
    else if (kind == MatrixKind::Section && n >= 1 && n <= t.NumSections)
        record = std::max<int>(0, t.NumMessages) + n - 1;

    MatrixRecords& index = matrixRecords;
    if (index.Messages != t.NumMessages || index.Sections != t.NumSections || index.Bytes != bytes)
        index = IndexRecords(std::move(bytes), t.NumMessages, t.NumSections);
    if (record + 1 < static_cast<int>(index.Starts.size())) {
        const std::size_t start = index.Starts[record];
        ValueReader f(index.Bytes.substr(start, index.Starts[record + 1] - start));
        ReadMatrix(f);
        return;
    }
    ReadThrough(index.Bytes, record);
}

// Combinations are numbered row by row, each row's columns as six nested
// loops with column 1 outermost and column 6 innermost. The n-th is found
// by arithmetic instead of by walking every combination before it.
void GenMatrixSeq(std::int32_t n)
{
    EngineState& t = Engine;
    t.SeqText.clear();
    try {
        long long count = 0;
        for (int r = 1; r <= t.NumRows; ++r) {
            long long rowTotal = 1;
            for (int c = 1; c <= MatrixColumns; ++c)
                rowTotal *= CellCountOf(r, c);
            if (n < 1 || count + rowTotal < n) {
                count += rowTotal;
                // The running count is 32-bit.
                if (count > std::numeric_limits<std::int32_t>::max())
                    Raise(Err::Overflow);
                continue;
            }
            // Position of each column, column 6 running fastest.
            long long k = n - count - 1;
            int position[MatrixColumns + 1] = {};
            for (int c = MatrixColumns; c >= 1; --c) {
                int cells = CellCountOf(r, c);
                position[c] = static_cast<int>(k % cells) + 1;
                k /= cells;
            }
            std::string text;
            for (int c = 1; c <= MatrixColumns; ++c) {
                int item = MatrixCellOf(r, c, position[c]);
                const std::string& itemText = t.ItemText[item];
                if (c < MatrixColumns) {
                    if (!itemText.empty())
                        text += itemText + ", ";
                } else {
                    text += itemText;
                }
            }
            RightTrimBlanks(text);
            if (!text.empty() && text.back() == ',')
                text.pop_back();
            t.ComboCount = n;
            t.SeqText = text;
            return;
        }
        if (t.NumRows >= 1)
            t.ComboCount = static_cast<std::int32_t>(count);
    } catch (const KvrError& e) {
        t.SeqText.clear();
        MsgBox("Error " + std::to_string(e.Number()) + " encountered processing Mtype", Mb::OkOnly | Mb::Exclamation,
               "Error GenMatrixSeq");
    } catch (const std::bad_alloc&) {
        t.SeqText.clear();
        MsgBox("Error " + std::to_string(ErrNumber(Err::OutOfMemory)) + " encountered processing Mtype",
               Mb::OkOnly | Mb::Exclamation, "Error GenMatrixSeq");
    }
}

void LoadSeq()
{
    EngineState& t = Engine;
    const std::string path = InstallPath(InstallLayout::InExe(InstallLayout::SeqScratch));
    OverwriteFile(path, t.SeqText + "\r\n");
    ValueReader f(ReadAllBytes(path));
    // Every field counts, an empty one as 0: a line with no number on it is
    // one field, and a comma before the line end leaves one more.
    std::vector<std::int16_t> list(1, 0);
    while (!f.Exhausted())
        list.push_back(f.Int16());
    if (list.size() - 1 > static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max()))
        Raise(Err::Overflow);
    t.SeqCount = static_cast<std::int16_t>(list.size() - 1);
    t.SeqList = std::move(list);
}

void GenMessage(MessageType Mtype)
{
    EngineState& t = Engine;
    const ExchangeState& x = Exchange;
    SetSeeds();

    const int message = MessageNumber(Mtype);
    FindMatrix(MatrixKind::Message, message);
    Randomize(x.MsgSeed);
    GenMatrixSeq(Pick(CombosOf(t.MsgCombos, message), Rnd()));
    LoadSeq();

    // Each section position draws with its own seed, whatever section
    // stands there.
    const std::vector<std::int16_t> sections = t.SeqList;
    const int sectionCount = t.SeqCount;
    std::string joined;
    for (int i = 1; i <= sectionCount; ++i) {
        int s = sections[i];
        // A section or element number outside the tables is malformed data.
        if (s < 0 || s > t.NumSections)
            Raise(Err::MatrixEnd);
        FindMatrix(MatrixKind::Section, s);
        Randomize(SeedAt(x.SecSeeds, i));
        GenMatrixSeq(Pick(CombosOf(t.SecCombos, s), Rnd()));
        joined += " " + t.SeqText;
    }
    t.SeqText = joined;
    LoadSeq();

    const int count = t.SeqCount;
    for (int i = 1; i <= count; ++i)
        if (t.SeqList[i] < 0 || t.SeqList[i] > t.NumElements)
            Raise(Err::MatrixEnd);
    std::vector<std::int16_t> elems(count + 1, 0);
    std::vector<std::int16_t> cols(count + 1, 0);
    for (int i = 1; i <= count; ++i) {
        elems[i] = t.SeqList[i];
        Randomize(SeedAt(x.ElemSeeds, i));
        cols[i] = static_cast<std::int16_t>(Pick(OptionsOf(elems[i]), Rnd()));
    }
    t.SeqElem = std::move(elems);
    t.SeqCol = std::move(cols);
    t.SeqLen = static_cast<std::int16_t>(count);
}

}  // namespace kvr
