#pragma once
// Every random draw of the engine is seeded from the way the user types:
// the key history becomes a seed list, which each message splits into one
// seed for the message, one per section position and one per element
// position.
#include <optional>

namespace kvr {

// Takes SeedTime from the clock, seeds the generator from it and fills the
// key history with random times and codes. Run once while the Write window
// loads.
void InitKeyHistory();

// The Write window's look at every character typed while it is active,
// before its controls see it. methodActive is false while no method runs or
// the full view of the Dialogue is shown. Records the key where it counts;
// returns true when the character passes on to the control, false when it
// is swallowed.
bool RecordTypedKey(int code, bool methodActive);

// Sets SeedTime, the clock value the next seed lists are built from.
void SetSeedTime(float time);

// Rebuilds the seed list from the key history and SeedTime.
void GenSeedList();
// Splits the seed list into MsgSeed, SecSeeds and ElemSeeds.
void SetSeeds();
// Reseeds from the clock and sets ChanceFlag with a chance of (100 - p)
// percent, else clears it.
void RollChance(int p);

// Test seam: fixes the outcome of every RollChance from now on (the value
// ChanceFlag takes), whatever p; std::nullopt gives the roll back to
// the draw. The roll still reseeds and draws, so the draws after it are the
// same either way.
void SetChanceOutcome(std::optional<bool> outcome);

}  // namespace kvr
