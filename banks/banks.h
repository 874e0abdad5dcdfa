#pragma once
// The fourteen phrase banks of the response engine. Each loader sets
// LcmCount to its block number, creates its bank anew with slots 0 to its
// last index (every slot empty) and fills its slots in ascending order.
// Only the loaders write the banks; only the engine's phrase look-up reads them.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kvr {

constexpr int MaxDataBlocks = 14;

// One instance, Banks. Owner: the fourteen bank loaders.
struct BankState {
    std::int16_t LcmCount = 0;
    std::vector<std::string> Lcm1, Lcm2, Lcm3, Lcm4, Lcm5, Lcm6, Lcm7, Lcm8, Lcm9, Lcm10, Lcm11, Lcm12,
        Lcm13, Lcm14;
};
extern BankState Banks;

// Last index of each bank, by block (slot 0 unused).
constexpr std::array<int, MaxDataBlocks + 1> LcmLastIndex = {0,    1602, 1221, 1227, 2098, 1796, 1954, 1273,
                                                             1169, 881,  2044, 1354, 1768, 2110, 1728};

// The bank of a block 1..14; nullptr outside that range.
const std::vector<std::string>* BankOfBlock(int block);

void LoadLcm1();
void LoadLcm2();
void LoadLcm3();
void LoadLcm4();
void LoadLcm5();
void LoadLcm6();
void LoadLcm7();
void LoadLcm8();
void LoadLcm9();
void LoadLcm10();
void LoadLcm11();
void LoadLcm12();
void LoadLcm13();
void LoadLcm14();

// Loaders in block order, for LoadSystem.
using BankLoader = void (*)();
extern const std::array<BankLoader, MaxDataBlocks> BankLoaders;

}  // namespace kvr
