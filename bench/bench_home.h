#pragma once
// A fresh temporary HOME for one bench run: HOME (and the runtime folder,
// unless one is set) point into it, the offscreen platform unless another is
// set, and the folders are initialised from it. The bench removes it.
#include "core/folders/folders.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace kvr::bench {

inline std::string MakeBenchHome(const std::string& name)
{
    std::string home = "/tmp/kvr-" + name + "-XXXXXX";
    if (!mkdtemp(home.data())) {
        std::perror("mkdtemp");
        std::exit(1);
    }
    setenv("HOME", home.c_str(), 1);
    unsetenv("XDG_DATA_HOME");
    setenv("XDG_RUNTIME_DIR", home.c_str(), 0);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    InitFolders();
    return home;
}

}  // namespace kvr::bench
