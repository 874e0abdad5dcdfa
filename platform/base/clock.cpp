/*
 * Supplies the local time and a 24-bit linear congruential random generator, each replaceable by
 * test seams. Now and SecondsSinceMidnight use an installed source when one is set, otherwise the
 * system clock. RandomizeTimer feeds the seconds into Randomize, which folds the value's bits into
 * the shared state that Rnd steps.
 */
#include "platform/base/clock.h"

#include <chrono>
#include <cstdint>
#include <cstring>
#include <ctime>

namespace kvr {
namespace {

// A 24-bit linear congruential generator: small state, full period.
constexpr std::uint32_t kMask = 0xFFFFFF;
std::uint32_t state = StartingRandomState;
std::function<float()> clockSource;
std::function<LocalDateTime()> nowSource;

float RealSecondsSinceMidnight()
{
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    // The microseconds modulo one million give the fraction of the current second, added to the
    // whole local seconds.
    auto frac = duration_cast<microseconds>(now.time_since_epoch()).count() % 1000000;
    return static_cast<float>(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec) +
           static_cast<float>(frac) / 1e6f;
}

}  // namespace

LocalDateTime Now()
{
    return nowSource ? nowSource() : LocalDateTimeOf(std::time(nullptr));
}

LocalDateTime LocalDateTimeOf(std::time_t t)
{
    std::tm tm{};
    localtime_r(&t, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

float SecondsSinceMidnight()
{
    return clockSource ? clockSource() : RealSecondsSinceMidnight();
}

void Randomize(double value)
{
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    // XOR with the shifted copies folds all 64 bits of the double into the low 32 before the mask.
    auto folded = static_cast<std::uint32_t>(bits ^ (bits >> 24) ^ (bits >> 48));
    state = (state * 31u + folded) & kMask;
}

void RandomizeTimer()
{
    Randomize(SecondsSinceMidnight());
}

float Rnd()
{
    // The product wraps modulo 2^32, and the mask then keeps the low 24 bits, which is the step
    // taken modulo 2^24.
    state = (state * 1140671485u + 12820163u) & kMask;
    // state is at most 0xFFFFFF, so dividing by 2^24 gives at most 0.99999994 and never 1.
    return static_cast<float>(state) / static_cast<float>(kMask + 1);
}

void SetClockSource(std::function<float()> source)
{
    clockSource = std::move(source);
}

void SetNowSource(std::function<LocalDateTime()> source)
{
    nowSource = std::move(source);
}

// The mask keeps the state inside the generator's 24 bits.
void SetRandomState(unsigned s)
{
    state = s & kMask;
}

}  // namespace kvr
