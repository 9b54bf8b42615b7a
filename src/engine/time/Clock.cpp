/*
 * Reads the system's boot-time and real-time clocks as seconds in a double, with nanoseconds as
 * the fraction: 5 s and 250,000,000 ns give 5.25.
 */
#include "engine/time/Clock.h"

#include <ctime>

namespace engine {
namespace {

double ReadClock(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

}  // namespace

double SystemClock::Seconds() const { return ReadClock(CLOCK_BOOTTIME); }
double SystemClock::UtcSeconds() const { return ReadClock(CLOCK_REALTIME); }

}  // namespace engine
