#include "banks/bank_preload.h"
#include "banks/banks.h"
#include "core/folders/folders.h"
#include "core/folders/install_layout.h"
#include "core/values/values_file.h"
#include "engine/engine.h"
#include "platform/base/errors.h"
#include "platform/base/files.h"
#include "platform/base/msgbox.h"
#include "platform/base/terminate.h"

#include <algorithm>
#include <new>
#include <string>

namespace kvr {
namespace {

// EngineErr for a file that does not end with "Parity" or whose values lie
// outside the tables: "Data structure is incorrect".
constexpr Err ParityError{1001};
// LoadSystem's own numbers.
constexpr Err SysFileFailed{1010};
constexpr Err TooManyBlocks{1001};
constexpr Err WrongBankCount{1002};
// The largest table of phrase slots (every block, element and column) a file
// may announce; a file announcing more is refused as lack of memory.
constexpr long long MaxPhraseIndexSlots = 1LL << 27;

const char* const kTitle = "Error LoadSystem";

// Refuses the file when a value lies outside the range the tables allow.
void Require(bool inRange)
{
    if (!inRange)
        Raise(ParityError);
}

std::string LoadSystemText(Err number)
{
    const std::string blocks = std::to_string(Engine.SysBlocks);
    switch (number) {
    case TooManyBlocks:
        return "DESIGN ERROR: Sysblocks too large for current system design. Sysblocks=" + blocks +
               " exceeds MaxDataBlocks=" + std::to_string(MaxDataBlocks);
    case WrongBankCount:
        return "Incorrect number=" + std::to_string(Banks.LcmCount) +
               " of LCMs in LoadSystem. The phrase bank modules of the missing blocks are probably not part "
               "of this build. Required SysBlocks=" +
               blocks +
               "\n\nAdd the missing phrase bank modules to the build, reconfigure LoadSystem for the "
               "number of blocks and build the program again.";
    case SysFileFailed:
        if (Engine.EngineErr == ErrNumber(ParityError))
            return "Parity error loading the configuration system file. Data structure is incorrect.";
        return "Windows cannot load the Corvane Ismerel because it has insufficient available memory.\r\n\r\n"
               "The immediate solution is to close one or more open programs. However, we recommend that you "
               "clear your computer's memory by closing all open programs, then exiting and restarting "
               "Windows.";
    default:
        return "Unknown error " + std::to_string(ErrNumber(number)) +
               " loading the system. Check conformity to SysBlocks=" + blocks;
    }
}

}  // namespace

int PhraseIndexOf(int block, int element, int column)
{
    const EngineState& t = Engine;
    if (block < 0 || block > t.SysBlocks || element < 0 || element > t.NumElements || column < 0 ||
        column > t.MaxOptions || static_cast<std::size_t>(element) + 1 >= t.PhraseRun.size())
        return 0;
    // Columns above the element's own option count are never filled and
    // read as 0, as does a column looked up in a block the file did not name
    // for it.
    const std::int32_t first = t.PhraseRun[element];
    if (column >= t.PhraseRun[element + 1] - first)
        return 0;
    const EngineState::PhraseSlot& slot = t.PhraseIndex[static_cast<std::size_t>(first + column)];
    return slot.Block == block ? slot.Phrase : 0;
}

void ReadSysFile()
{
    EngineState& t = Engine;
    t.EngineErr = 0;
    try {
        std::string bytes = ReadAllBytes(InstallPath(InstallLayout::InExe(InstallLayout::SystemFile)));
        const long long size = static_cast<long long>(bytes.size());
        ValueReader f(std::move(bytes));
        t.NumElements = f.Int16();
        t.MaxOptions = f.Int16();
        t.NumMessages = f.Int16();
        t.NumSections = f.Int16();
        f.Int32();
        f.Int32();
        t.SeqExtra = f.Int16();
        t.MaxSections = f.Int16();
        f.Int16();
        t.NumBreakElems = f.Int16();
        t.NumJoinElems = f.Int16();
        t.SysBlocks = f.Int16();
        // Every count sizes a table; one Message matrix per message type.
        Require(t.NumElements >= 0 && t.MaxOptions >= 0 && t.NumMessages >= MessageTypeCount && t.NumSections >= 0 &&
                t.SeqExtra >= 0 && t.MaxSections >= 0 && t.NumBreakElems >= 0 && t.NumJoinElems >= 0 &&
                t.SysBlocks >= 0);
        // The seed list's last slot must fit its 16-bit counter.
        Require(t.MaxSections + t.SeqExtra + 15 <= 32767);
        // Every field takes at least one byte, its delimiter: a header that
        // announces more fields than the file has bytes is refused before
        // any table is sized by it, as the file would end early.
        const long long elements = t.NumElements + 1LL;
        if (2LL * t.NumMessages + 2LL * t.NumSections + t.NumBreakElems + t.NumJoinElems + 4 * elements + t.SysBlocks +
                1 >
            size)
            Raise(Err::InputPastEnd);

        t.MsgCombos.assign(t.NumMessages + 1, 0);
        for (int m = 1; m <= t.NumMessages; ++m) {
            f.Int16();
            t.MsgCombos[m] = f.Int32();
            Require(t.MsgCombos[m] >= 0);
        }
        t.SecCombos.assign(t.NumSections + 1, 0);
        for (int s = 1; s <= t.NumSections; ++s) {
            f.Int16();
            t.SecCombos[s] = f.Int32();
            Require(t.SecCombos[s] >= 0);
        }

        t.BreakList.assign(t.NumBreakElems + 1, 0);
        for (int i = 1; i <= t.NumBreakElems; ++i) {
            t.BreakList[i] = f.Int16();
            Require(t.BreakList[i] >= 0 && t.BreakList[i] <= t.NumElements);
        }
        t.JoinList.assign(t.NumJoinElems + 1, 0);
        for (int i = 1; i <= t.NumJoinElems; ++i) {
            t.JoinList[i] = f.Int16();
            Require(t.JoinList[i] >= 0 && t.JoinList[i] <= t.NumElements);
        }

        t.OptionCount.assign(t.NumElements + 1, 0);
        t.BlockOf.assign(t.NumElements + 1, 0);
        long long pairs = 0;
        int highest = 0;
        for (int e = 0; e <= t.NumElements; ++e) {
            f.Int16();
            t.OptionCount[e] = f.Int16();
            Require(t.OptionCount[e] >= 0 && t.OptionCount[e] <= t.MaxOptions);
            pairs += t.OptionCount[e] + 1;
            highest = std::max<int>(highest, t.OptionCount[e]);
        }
        // Likewise the pairs the option counts announce must fit the file.
        if (2 * pairs + t.SysBlocks + 1 > size)
            Raise(Err::InputPastEnd);
        // A table of every block, element and column up to the highest
        // option count larger than this is refused, as the program always
        // has, although only the slots the file fills are kept.
        long long slots = (t.SysBlocks + 1LL) * elements * (highest + 1LL);
        if (slots > MaxPhraseIndexSlots)
            Raise(Err::OutOfMemory);
        t.PhraseIndex.clear();
        t.PhraseIndex.reserve(static_cast<std::size_t>(pairs));
        t.PhraseRun.assign(1, 0);

        for (int b = 1; b <= t.SysBlocks; ++b)
            f.Int16();

        for (int e = 0; e <= t.NumElements; ++e) {
            for (int j = 0; j <= t.OptionCount[e]; ++j) {
                int b = f.Int16();
                int p = f.Int16();
                Require(b >= 1 && b <= t.SysBlocks);
                // Column 0 is never looked up and may carry any index; a block
                // the program has no bank for is refused by LoadSystem.
                Require(j == 0 || (p >= 0 && (b > MaxDataBlocks || p <= LcmLastIndex[b])));
                t.BlockOf[e] = static_cast<std::int16_t>(b);
                t.PhraseIndex.push_back({static_cast<std::int16_t>(b), static_cast<std::int16_t>(p)});
            }
            t.PhraseRun.push_back(static_cast<std::int32_t>(t.PhraseIndex.size()));
        }

        if (f.String() != "Parity")
            Raise(ParityError);
    } catch (const KvrError& e) {
        t.EngineErr = static_cast<std::int16_t>(e.Number());
    } catch (const std::bad_alloc&) {
        t.EngineErr = static_cast<std::int16_t>(ErrNumber(Err::OutOfMemory));
    }
}

void LoadSystem(BankPreload* preload)
{
    Err number{};
    try {
        ReadSysFile();
        if (Engine.EngineErr != 0)
            Raise(SysFileFailed);
        if (Engine.SysBlocks > MaxDataBlocks)
            Raise(TooManyBlocks);
        LoadBanks(preload);
        if (Banks.LcmCount != Engine.SysBlocks)
            Raise(WrongBankCount);
        return;
    } catch (const KvrError& e) {
        number = e.Code();
    } catch (const std::bad_alloc&) {
        number = Err::OutOfMemory;
    } catch (const std::exception&) {
        number = Err::SubscriptOutOfRange;
    }
    MsgBox(LoadSystemText(number), Mb::OkOnly | Mb::Exclamation, kTitle);
    EndProgram();
}

}  // namespace kvr
