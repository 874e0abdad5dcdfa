#pragma once
// One input for each of the engine's file readers, shared by the libFuzzer
// targets and by the test that replays the kept corpus. Each reader must
// come back with its tables in bounds or with one of its numbered errors:
// never a crash, a sanitizer report or an allocation sized by an unchecked
// count.
#include "core/folders/folders.h"
#include "core/folders/install_layout.h"
#include "core/values/values_file.h"
#include "engine/engine.h"
#include "platform/base/errors.h"
#include "platform/base/files.h"
#include "platform/base/msgbox.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>

namespace kvr::fuzz {

// Boxes from the matrix enumeration are answered at once.
inline void QuietBoxes()
{
    SetMsgBoxHandler([](const std::string&, Mb style, const std::string&) { return DefaultReply(style); });
}

// The bytes as the system file: ReadSysFile either loads them or records an
// error; what it loads is read back through the engine's accessors.
inline void SystemFileInput(const std::uint8_t* data, std::size_t size)
{
    WriteAllBytes(InstallPath(InstallLayout::InExe(InstallLayout::SystemFile)),
                  std::string(reinterpret_cast<const char*>(data), size));
    Engine = {};
    ReadSysFile();
    const auto& t = Engine;
    if (t.EngineErr != 0)
        return;
    for (int e = 0; e <= t.NumElements; ++e)
        for (int j = 0; j <= t.OptionCount[e]; ++j)
            (void)PhraseIndexOf(t.BlockOf[e], e, j);
}

// The bytes as a run of matrix records: each record that reads is
// enumerated at its first, last and a middle combination.
inline void MatrixFileInput(const std::uint8_t* data, std::size_t size)
{
    ValueReader f(std::string(reinterpret_cast<const char*>(data), size));
    Engine = {};
    for (int record = 0; record < 64 && !f.Exhausted(); ++record) {
        try {
            ReadMatrix(f);
        } catch (const KvrError&) {
            return;
        }
        long long total = 0;
        for (int r = 1; r <= Engine.NumRows; ++r) {
            long long product = 1;
            for (int c = 1; c <= MatrixColumns; ++c)
                product *= CellCountOf(r, c);
            total += product;
        }
        for (long long n : {1LL, total / 2, total, total + 1})
            GenMatrixSeq(static_cast<std::int32_t>(std::min<long long>(n, INT32_MAX)));
    }
}

}  // namespace kvr::fuzz
