#pragma once
// The clock and the seeded random generator the program draws from.
#include <functional>

namespace kvr {

// Seconds since local midnight, with fractions.
float SecondsSinceMidnight();
// Reseeds by mixing the value into the running state: the same value does
// not repeat an earlier sequence when other draws came between.
void Randomize(double value);
// Reseeds from the clock.
void RandomizeTimer();
// Draws a value in [0, 1).
float Rnd();

// The generator's state when the program starts.
constexpr unsigned StartingRandomState = 0x50000;

// Test seam: replaces the clock (nullptr restores the real one) and sets
// the generator's state outright.
void SetClockSource(std::function<float()> source);
void SetRandomState(unsigned state);

}  // namespace kvr
