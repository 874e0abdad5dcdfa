#pragma once
// The program's two windows for a bench: a fresh HOME with the install
// folder laid out and the engine's data files in it, then the Write window
// loaded as the program loads it (the Read window with it) and shown. No box
// may wait for an answer here: any box is reported and ends the bench.
#include "bench/bench_home.h"
#include "core/display/display.h"
#include "core/folders/folders.h"
#include "core/reader_coupling.h"
#include "platform/base/msgbox.h"
#include "platform/qt/app.h"
#include "platform/qt/forms.h"
#include "reader/read_window.h"
#include "write/write_window.h"

#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace kvr::bench {

// The HOME made for the bench, with the install folder and its data files.
inline std::string MakeWindowHome(const std::string& name, const std::filesystem::path& data)
{
    const std::string home = MakeBenchHome(name);
    for (const char* sub : {"/exe", "/isp", "/dlg"})
        std::filesystem::create_directories(InstallPath(sub));
    for (const char* file : {"Kvr41.sys", "Kvr41.mtx"})
        std::filesystem::copy_file(data / file, InstallPath(std::string("/exe/") + file));
    return home;
}

// The Write window, shown; nullptr (and a message) when it was not.
inline WriteWindow* StartWriteWindow(int argc, char** argv)
{
    PlatformInit(argc, argv);
    SetMsgBoxHandler([](const std::string& text, int, const std::string& title) -> int {
        std::fprintf(stderr, "unexpected box \"%s\": %s\n", title.c_str(), text.c_str());
        std::exit(1);
    });
    FormTimer::SetSpeedUp(1 << 20);
    SetDisplayParameters();
    ReaderCoupling.LoadReader = [] { LoadReadWindow(); };
    LoadWriteWindow();
    WriteWindow* w = WriteWindowInstance();
    if (!QTest::qWaitFor([w] { return w->form.Widget()->isVisible(); }, 10000)) {
        std::fprintf(stderr, "the Write window was not shown\n");
        return nullptr;
    }
    return w;
}

}  // namespace kvr::bench
