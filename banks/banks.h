#pragma once
// The fourteen phrase banks of the response engine. Each loader fills the
// BankState it is given: sets LcmCount to its block number, creates its bank
// anew with slots 0 to its last index (every slot empty) and fills its slots
// in ascending order. LoadSystem stores the banks built in Banks; only the
// engine's phrase look-up reads them.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kvr {

constexpr int MaxDataBlocks = 14;

// One instance, Banks. Owner: LoadBanks (banks/bank_preload.h), which
// assigns it the banks the fourteen loaders built, once while LoadSystem runs.
struct BankState {
    std::int16_t LcmCount = 0;
    std::vector<std::string> Lcm1, Lcm2, Lcm3, Lcm4, Lcm5, Lcm6, Lcm7, Lcm8, Lcm9, Lcm10, Lcm11, Lcm12, Lcm13, Lcm14;
};
extern BankState Banks;

// Last index of each bank, by block (slot 0 unused).
constexpr std::array<int, MaxDataBlocks + 1> LcmLastIndex = {0,    1602, 1221, 1227, 2098, 1796, 1954, 1273,
                                                             1169, 881,  2044, 1354, 1768, 2110, 1728};

// The bank of a block 1..14 in `banks` (without: in Banks); nullptr outside
// that range.
const std::vector<std::string>* BankOfBlock(const BankState& banks, int block);
const std::vector<std::string>* BankOfBlock(int block);

void LoadLcm1(BankState& banks);
void LoadLcm2(BankState& banks);
void LoadLcm3(BankState& banks);
void LoadLcm4(BankState& banks);
void LoadLcm5(BankState& banks);
void LoadLcm6(BankState& banks);
void LoadLcm7(BankState& banks);
void LoadLcm8(BankState& banks);
void LoadLcm9(BankState& banks);
void LoadLcm10(BankState& banks);
void LoadLcm11(BankState& banks);
void LoadLcm12(BankState& banks);
void LoadLcm13(BankState& banks);
void LoadLcm14(BankState& banks);

// Loaders in block order, for BuildBanks (banks/bank_preload.h).
using BankLoader = void (*)(BankState& banks);
extern const std::array<BankLoader, MaxDataBlocks> BankLoaders;

}  // namespace kvr
