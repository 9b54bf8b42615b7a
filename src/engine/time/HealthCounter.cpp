/*
 * Adds up unscaled frame lengths until they reach a second, then publishes rounded rates and
 * starts afresh; the memory figures come from the C library's heap statistics.
 */
#include "engine/time/HealthCounter.h"

#include <malloc.h>

#include "engine/time/Time.h"

namespace engine {

int64_t HealthCounter::AllocatedMemory() {
  const auto heap = mallinfo2();
  return static_cast<int64_t>(heap.uordblks + heap.hblkhd);
}

int64_t HealthCounter::TotalMemory() {
  const auto heap = mallinfo2();
  return static_cast<int64_t>(heap.arena + heap.hblkhd);
}

void HealthCounter::OnUpdate() {
  const float delta = Time::UnscaledDelta();
  // A zero length would make `1 / _sample.Shortest` infinite.
  if (delta <= 0) return;
  ++_sample.Frames;
  _sample.Seconds += delta;
  _sample.Shortest = std::min(_sample.Shortest, delta);
  _sample.Longest = std::max(_sample.Longest, delta);
  if (_sample.Seconds < 1) return;

  _averageFps = ToInt32(std::round(static_cast<float>(_sample.Frames) / _sample.Seconds));
  // The longest frame gives the lowest rate: 0.05 s makes 20.
  _minFps = ToInt32(std::round(1 / _sample.Longest));
  _maxFps = ToInt32(std::round(1 / _sample.Shortest));
  _sample = {};
}

}  // namespace engine
