/*
 * Holds the main program's run state and builds its version string and the path of its main
 * program file.
 */
#include "core/program.h"

#include "core/folders/folders.h"
#include "core/folders/install_layout.h"

#include <cstdio>

namespace kvr {

ProgramState Program;

std::string MakeVersionString(int year, int month, int day)
{
    char buf[32];
    // year % 100 keeps two digits, so 2004 gives "04".
    std::snprintf(buf, sizeof buf, "4.1.%02d.%02d.%02d", year % 100, month, day);
    return buf;
}

std::string MainProgramPath()
{
    return InstallPath(InstallLayout::InExe(InstallLayout::MainProgram));
}

}  // namespace kvr
