#pragma once
// What the core's windows share with the Read window: the map from Index box
// positions to Dialogue ranks, and the Read window's unload request (the Read
// window installs it when it loads).
#include <array>
#include <cstdint>
#include <functional>

namespace kvr {

struct ReaderCouplingValues {
    // Slot k (1..DialogueCount) holds the rank shown at position k, latest first.
    std::array<std::int16_t, 100> DialogueListMap{};
    // Asks the Read window to unload; it stays loaded and hidden and writes
    // its state file. Empty while no Read window is loaded.
    std::function<void()> RequestReaderUnload;
};
extern ReaderCouplingValues ReaderCoupling;

}  // namespace kvr
