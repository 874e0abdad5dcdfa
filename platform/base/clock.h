#pragma once
// The clock and the seeded random generator the program draws from.
#include <ctime>
#include <functional>

namespace kvr {

struct LocalDateTime {
    int Year = 0, Month = 0, Day = 0, Hour = 0, Minute = 0, Second = 0;
};

// The present local date and time.
LocalDateTime Now();
// The local date and time of a moment.
LocalDateTime LocalDateTimeOf(std::time_t t);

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

// Test seams: replace the seconds since midnight or the present date and
// time (nullptr restores the real clock), and set the generator's state
// outright. The two clocks are replaced apart.
void SetClockSource(std::function<float()> source);
void SetNowSource(std::function<LocalDateTime()> source);
void SetRandomState(unsigned state);

}  // namespace kvr
