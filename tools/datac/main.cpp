// Compiles the engine's data source (data/source/*.txt) into Kvr41.sys and
// Kvr41.mtx.
//
//   kvr_datac <source folder> <output folder>   writes both files
//   kvr_datac --check <source folder> <folder>  exits 1 when the files in the
//                                               folder differ from a fresh
//                                               compilation
//   kvr_datac --dump <file>                     writes every bank entry with
//                                               its block and index
#include "core/folders/install_layout.h"
#include "platform/base/cp1252.h"
#include "tools/datac/engine_source.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using namespace kvr::datac;

// A file that is missing or cannot be opened reads as an empty string rather than raising an
// error, and --check then compares that empty string.
std::string ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const fs::path& path, const std::string& bytes)
{
    // Binary mode keeps the bytes unchanged by newline translation, and trunc drops any longer old
    // content.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    // An open or write failure leaves the stream failed and is raised as a SourceError, which main
    // reports with exit code 1.
    if (!out)
        throw SourceError{path.string() + ": cannot be written"};
}

std::vector<std::string> SourceFiles(const fs::path& folder)
{
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".txt")
            files.push_back(entry.path().string());
    // Directory iteration order is unspecified, and ReadSource reads statements in the order
    // given, so sorting keeps the compiled files the same from run to run.
    std::sort(files.begin(), files.end());
    return files;
}

int Dump(const fs::path& file)
{
    BankTexts banks = LoadedBanks();
    std::ostringstream out;
    // Bank slot 0 is unused, so blocks start at 1; each line is block, index and text, e.g.
    // "3\t0\t<text>".
    for (int b = 1; b < static_cast<int>(banks.size()); ++b)
        for (std::size_t i = 0; i < banks[b].size(); ++i)
            out << b << "\t" << i << "\t" << kvr::Cp1252ToUtf8(banks[b][i]) << "\n";
    WriteBytes(file, out.str());
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    try {
        // --dump is recognised only with exactly one file after it, before --check is stripped.
        if (args.size() == 2 && args[0] == "--dump")
            return Dump(args[1]);
        bool check = !args.empty() && args[0] == "--check";
        if (check)
            args.erase(args.begin());
        // Once --check is removed, exactly the two folders must remain; exit code 2 marks a usage
        // error.
        if (args.size() != 2) {
            std::cerr << "usage: kvr_datac [--check] <source folder> <output folder> | --dump <file>\n";
            return 2;
        }
        const Source source = ReadSource(SourceFiles(args[0]));
        Compiled c = Compile(source, LoadedBanks());
        // Unused elements only warn; they neither stop the compilation nor change the exit code.
        for (const std::string& name : UnusedElements(source))
            std::cerr << "element " << name << " is used by no section\n";
        const fs::path sys = fs::path(args[1]) / kvr::InstallLayout::SystemFile;
        const fs::path mtx = fs::path(args[1]) / kvr::InstallLayout::MatrixFile;
        if (check) {
            // Both files must match the fresh compilation byte for byte.
            bool same = ReadBytes(sys) == c.Sys && ReadBytes(mtx) == c.Mtx;
            if (!same)
                std::cerr << "The engine data files in " << args[1] << " are out of date: run kvr_datac " << args[0]
                          << " " << args[1] << "\n";
            return same ? 0 : 1;
        }
        // The system file is written first, so if the matrix write fails the folder holds a new
        // system file beside an old matrix file.
        WriteBytes(sys, c.Sys);
        WriteBytes(mtx, c.Mtx);
        std::cout << kvr::InstallLayout::SystemFile << " and " << kvr::InstallLayout::MatrixFile
                  << " written: longest message " << c.MaxSections << " sections, " << c.MaxElements << " elements\n";
        return 0;
    } catch (const SourceError& e) {
        std::cerr << e.Message << "\n";
        return 1;
    }
}
