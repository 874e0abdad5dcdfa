#pragma once
// The bench's baseline for composing a message: GenMessage as the engine
// first took it, kept here and nowhere else. Each matrix look-up reads the
// matrix file from its start through to the record wanted, and the scratch
// file is created anew for every list it parses. The engine now reads each
// record alone and writes the scratch file in place; on the same seeds both
// paths must leave the same message.
#include "core/folders/folders.h"
#include "core/folders/install_layout.h"
#include "core/values/values_file.h"
#include "engine/engine.h"
#include "engine/exchange.h"
#include "engine/seeds.h"
#include "platform/base/clock.h"
#include "platform/base/errors.h"
#include "platform/base/files.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace kvr::bench {

// FindMatrix, reading the file through to the record.
inline void FirstFindMatrix(MatrixKind kind, int n)
{
    const EngineState& t = Engine;
    const int records = std::max<int>(0, t.NumMessages) + std::max<int>(0, t.NumSections);
    ValueReader f(ReadAllBytes(InstallPath(InstallLayout::InExe(InstallLayout::MatrixFile))));
    if (records == 0)
        return;
    int record = records - 1;
    if (kind == MatrixKind::Message && n >= 1 && n <= t.NumMessages)
        record = n - 1;
    else if (kind == MatrixKind::Section && n >= 1 && n <= t.NumSections)
        record = std::max<int>(0, t.NumMessages) + n - 1;
    for (int i = 0; i <= record; ++i)
        ReadMatrix(f);
}

// LoadSeq, creating the scratch file anew.
inline void FirstLoadSeq()
{
    EngineState& t = Engine;
    const std::string path = InstallPath(InstallLayout::InExe(InstallLayout::SeqScratch));
    WriteAllBytes(path, t.SeqText + "\r\n");
    ValueReader f(ReadAllBytes(path));
    std::vector<std::int16_t> list(1, 0);
    while (!f.Exhausted())
        list.push_back(f.Int16());
    if (list.size() - 1 > static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max()))
        Raise(Err::Overflow);
    t.SeqCount = static_cast<std::int16_t>(list.size() - 1);
    t.SeqList = std::move(list);
}

// GenMessage over the two above.
inline void FirstGenMessage(MessageType Mtype)
{
    EngineState& t = Engine;
    const ExchangeState& x = Exchange;
    auto combosOf = [](const std::vector<std::int32_t>& combos, int n) {
        return n >= 0 && n < static_cast<int>(combos.size()) ? combos[n] : 0;
    };
    auto seedAt = [](const std::vector<float>& seeds, int position) {
        return position >= 0 && position < static_cast<int>(seeds.size()) ? seeds[position] : 0.0f;
    };
    auto optionsOf = [](int element) {
        const std::vector<std::int16_t>& counts = Engine.OptionCount;
        return element >= 0 && element < static_cast<int>(counts.size()) ? counts[element] : 0;
    };
    auto pick = [](std::int32_t count, float r) {
        return static_cast<std::int32_t>(std::floor(static_cast<double>(count) * static_cast<double>(r))) + 1;
    };
    SetSeeds();

    const int message = MessageNumber(Mtype);
    FirstFindMatrix(MatrixKind::Message, message);
    Randomize(x.MsgSeed);
    GenMatrixSeq(pick(combosOf(t.MsgCombos, message), Rnd()));
    FirstLoadSeq();

    const std::vector<std::int16_t> sections = t.SeqList;
    const int sectionCount = t.SeqCount;
    std::string joined;
    for (int i = 1; i <= sectionCount; ++i) {
        int s = sections[i];
        if (s < 0 || s > t.NumSections)
            Raise(Err::MatrixEnd);
        FirstFindMatrix(MatrixKind::Section, s);
        Randomize(seedAt(x.SecSeeds, i));
        GenMatrixSeq(pick(combosOf(t.SecCombos, s), Rnd()));
        joined += " " + t.SeqText;
    }
    t.SeqText = joined;
    FirstLoadSeq();

    const int count = t.SeqCount;
    for (int i = 1; i <= count; ++i)
        if (t.SeqList[i] < 0 || t.SeqList[i] > t.NumElements)
            Raise(Err::MatrixEnd);
    std::vector<std::int16_t> elems(count + 1, 0);
    std::vector<std::int16_t> cols(count + 1, 0);
    for (int i = 1; i <= count; ++i) {
        elems[i] = t.SeqList[i];
        Randomize(seedAt(x.ElemSeeds, i));
        cols[i] = static_cast<std::int16_t>(pick(optionsOf(elems[i]), Rnd()));
    }
    t.SeqElem = std::move(elems);
    t.SeqCol = std::move(cols);
    t.SeqLen = static_cast<std::int16_t>(count);
}

}  // namespace kvr::bench
