/*
 * Builds the texts of the system file and the matrix file from an EngineModel and writes them into
 * the install folder's exe folder. SysFields lists the system file's fields in order, and
 * JoinFields joins them in one of three layouts. MatrixRecord renders one matrix, and MtxText puts
 * the Message records before the Section records. Tests write both files with WriteEngineFiles and
 * clear the loaded state with ResetEngine.
 */
#include "tests/support/engine_data.h"

#include "banks/banks.h"
#include "core/folders/folders.h"
#include "core/folders/install_layout.h"
#include "engine/engine.h"
#include "engine/exchange_parts.h"
#include "tests/support/temp_home.h"

namespace kvr::test {

// Rows add and cells multiply: a row whose cells hold 1, 2, 2, 2, 2 and 2 items gives 32
// combinations, and one empty cell makes its row give 0.
long MatrixModel::Combos() const
{
    long total = 0;
    for (const auto& row : Rows) {
        long product = 1;
        for (const auto& cell : row)
            product *= static_cast<long>(cell.size());
        total += product;
    }
    return total;
}

MatrixModel SingleCombo(const std::string& text)
{
    MatrixModel m;
    m.Items = {text, ""};
    // The first cell holds item 1 (text) and the other five hold item 2 (the empty text), so
    // Combos() is 1.
    m.Rows.push_back({{{1}, {2}, {2}, {2}, {2}, {2}}});
    return m;
}

std::vector<std::string> SysFields(const EngineModel& model)
{
    std::vector<std::string> f;
    auto add = [&f](long v) { f.push_back(std::to_string(v)); };
    // Element 0 is not counted, so three elements give 2.
    add(static_cast<long>(model.Elements.size()) - 1);
    add(model.MaxOptions);
    add(static_cast<long>(model.Messages.size()));
    add(static_cast<long>(model.Sections.size()));
    add(100000);
    add(-7);
    add(model.SeqExtra);
    add(model.MaxSections);
    add(2);
    add(static_cast<long>(model.Breaks.size()));
    add(static_cast<long>(model.Joins.size()));
    add(model.SysBlocks);
    // Each Message, then each Section, gets a running number from 1 followed by its combination
    // count; Sections continue where Messages stop, so 16 Messages put the first Section at 17.
    int reserved = 1;
    for (const auto& m : model.Messages) {
        add(reserved++);
        add(m.Combos());
    }
    for (const auto& s : model.Sections) {
        add(reserved++);
        add(s.Combos());
    }
    for (int e : model.Breaks)
        add(e);
    for (int e : model.Joins)
        add(e);
    // For each element, a fixed 9 and its number of option phrases.
    for (const auto& e : model.Elements) {
        add(9);
        add(static_cast<long>(e.Phrases.size()));
    }
    // The values are 3, 6, ... up to 3 × SysBlocks, so the default 14 gives 3 through 42.
    for (int b = 1; b <= model.SysBlocks; ++b)
        add(b * 3);
    for (const auto& e : model.Elements) {
        add(e.Block);
        add(e.Column0);
        // After each element's block and column 0 phrase comes one block/phrase pair per option
        // column.
        for (int p : e.Phrases) {
            add(e.Block);
            add(p);
        }
    }
    f.push_back(model.FinalWord);
    return f;
}

std::string JoinFields(const std::vector<std::string>& fields, Layout layout)
{
    std::string out;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) {
            switch (layout) {
            case Layout::OnePerLine: out += "\r\n"; break;
            case Layout::OneLineCommas: out += ","; break;
            // A separator before field i is a line break with an indent when i is a multiple of 5,
            // otherwise a comma when i is a multiple of 3, otherwise three blanks: i = 15 breaks
            // the line, i = 6 takes a comma and i = 7 takes blanks.
            case Layout::Mixed: out += i % 5 == 0 ? " \r\n  " : i % 3 == 0 ? ", " : "   "; break;
            }
        }
        out += fields[i];
    }
    // The text always ends in a line break, even with no fields.
    return out + "\r\n";
}

std::string MatrixRecord(const MatrixModel& matrix)
{
    // The header is 0, the item count and the row count, so SingleCombo gives " 0 2 1".
    std::string out = " 0 " + std::to_string(matrix.Items.size()) + " " + std::to_string(matrix.Rows.size()) + "\r\n";
    int row = 0;
    for (const auto& cells : matrix.Rows) {
        out += "Row " + std::to_string(++row);  // an unquoted text label with a blank
        int column = 0;
        for (const auto& cell : cells) {
            ++column;
            // Cell labels alternate between numbers and quoted texts with a comma.
            out += column % 2 ? ", " + std::to_string(column * 10) : ", \"cell, " + std::to_string(column) + "\"";
            // Each cell is its label, then its item count, then its item numbers.
            out += ", " + std::to_string(cell.size());
            for (int item : cell)
                out += ", " + std::to_string(item);
        }
        out += "\r\n";
    }
    // After the rows come a 0 line and then one line per item: its 1-based number, 5 and the
    // quoted text.
    out += " 0\r\n";
    int number = 0;
    for (const auto& text : matrix.Items)
        out += std::to_string(++number) + ", 5, \"" + text + "\"\r\n";
    return out;
}

std::string MtxText(const EngineModel& model)
{
    std::string out;
    for (const auto& m : model.Messages)
        out += MatrixRecord(m);
    for (const auto& s : model.Sections)
        out += MatrixRecord(s);
    return out;
}

void WriteEngineFiles(const EngineModel& model, Layout layout)
{
    WriteFile(InstallPath(InstallLayout::InExe(InstallLayout::SystemFile)), JoinFields(SysFields(model), layout));
    WriteFile(InstallPath(InstallLayout::InExe(InstallLayout::MatrixFile)), MtxText(model));
}

void ResetEngine()
{
    Engine = {};
    ResetExchange();
    Banks = {};
}

}  // namespace kvr::test
