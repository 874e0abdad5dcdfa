// libFuzzer target: the system file reader. Run by hand:
//   fuzz_system_file -max_total_time=600 tests/fuzz/corpus/sys
#include "core/folders/install_layout.h"
#include "tests/fuzz/fuzz_inputs.h"

#include <cstdlib>
#include <filesystem>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The install folder lives in a temporary HOME of its own.
    static char pattern[] = "/tmp/kvr-fuzz-sys-XXXXXX";
    if (!mkdtemp(pattern))
        std::abort();
    setenv("HOME", pattern, 1);
    unsetenv("XDG_DATA_HOME");
    kvr::InitFolders();
    std::filesystem::create_directories(kvr::InstallPath(kvr::InstallLayout::Exe));
    kvr::fuzz::QuietBoxes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    kvr::fuzz::SystemFileInput(data, size);
    return 0;
}
