// Writes a sample of composed responses of every message type, for reading.
//
//   kvr_sample_responses <folder with Kvr41.sys and Kvr41.mtx> <output file> [count per type]
//
// The engine runs as in the program: the files are laid out in the exe
// folder of an install folder under a temporary HOME, LoadSystem loads them
// with the fourteen banks, and each message is drawn from a seed list built
// from a fresh random key history.
#include "core/folders/folders.h"
#include "engine/engine.h"
#include "engine/exchange.h"
#include "engine/seeds.h"
#include "platform/base/cp1252.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <string>

namespace {

namespace fs = std::filesystem;

const char* const kTypeNames[] = {"",
                                  "yes/no question",
                                  "who question",
                                  "what question",
                                  "when question",
                                  "where question",
                                  "why question",
                                  "how question",
                                  "statement",
                                  "idea response (after Your idea “…”)",
                                  "general supposition response",
                                  "indirect, yes/no question",
                                  "indirect, question word",
                                  "indirect, statement",
                                  "indirect, Supposition question",
                                  "Inspiration",
                                  "interjection"};

// A key history as typing would leave it, then the seed list from it.
void NewSeeds(std::mt19937& random)
{
    std::uniform_real_distribution<float> time(1000.0f, 86000.0f);
    std::uniform_int_distribution<int> code(32, 122);
    kvr::ExchangeState& x = kvr::Exchange;
    float t = time(random);
    for (int k = 15; k >= 0; --k) {
        t += std::uniform_real_distribution<float>(0.05f, 0.6f)(random);
        x.KeyTimes[k] = t;
        x.KeyCodes[k] = static_cast<std::int16_t>(code(random));
    }
    x.SeedTime = t + 0.3f;
    kvr::GenSeedList();
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::cerr << "usage: kvr_sample_responses <data folder> <output file> [count per type]\n";
        return 2;
    }
    const fs::path data = fs::absolute(argv[1]);
    const int count = argc > 3 ? std::atoi(argv[3]) : 50;

    char pattern[] = "/tmp/kvr-sample-XXXXXX";
    const char* home = mkdtemp(pattern);
    if (!home) {
        std::cerr << "cannot create a temporary folder\n";
        return 1;
    }
    setenv("HOME", home, 1);
    unsetenv("XDG_DATA_HOME");
    kvr::InitFolders();
    const fs::path exe = kvr::InstallPath("/exe");
    fs::create_directories(exe);
    for (const char* name : {"Kvr41.sys", "Kvr41.mtx"})
        fs::copy_file(data / name, exe / name, fs::copy_options::overwrite_existing);

    kvr::LoadSystem();
    std::mt19937 random(20261214);
    std::ofstream out(argv[2], std::ios::binary);
    for (int type = 1; type <= 16; ++type) {
        out << "== " << type << ": " << kTypeNames[type] << "\n";
        for (int i = 1; i <= count; ++i) {
            NewSeeds(random);
            kvr::GenMessage(type);
            kvr::ComposeMsg();
            std::string text = kvr::Cp1252ToUtf8(kvr::Engine.ComposedText.substr(2));
            if (type == 9 && !text.empty())
                text = "Your idea “…” " + std::string(1, kvr::LowerCaseChar(text[0])) + text.substr(1);
            out << i << ". " << text << "\n";
        }
        out << "\n";
    }
    fs::remove_all(home);
    std::cout << "written: " << argv[2] << "\n";
    return 0;
}
