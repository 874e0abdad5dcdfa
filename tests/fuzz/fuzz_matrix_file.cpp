// libFuzzer target: the matrix file reader and the enumeration of a
// matrix's combinations. Run by hand:
//   fuzz_matrix_file -max_total_time=600 tests/fuzz/corpus/mtx
#include "tests/fuzz/fuzz_inputs.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    kvr::fuzz::QuietBoxes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    kvr::fuzz::MatrixFileInput(data, size);
    return 0;
}
