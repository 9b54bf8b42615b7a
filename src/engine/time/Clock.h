#pragma once

namespace engine {

// Where the engine gets its time from.
class Clock {
 public:
  virtual ~Clock() = default;
  // Never goes back, and keeps counting while the machine sleeps.
  virtual double Seconds() const = 0;
  // Since 1970. The player can set this one.
  virtual double UtcSeconds() const = 0;
};

class SystemClock final : public Clock {
 public:
  double Seconds() const override;
  double UtcSeconds() const override;
};

// Moves only when told to.
class VirtualClock final : public Clock {
 public:
  explicit VirtualClock(double utcSeconds) : _utcAtZero(utcSeconds) {}

  void Advance(double seconds) { _seconds += seconds; }
  void SetUtcSeconds(double utcSeconds) { _utcAtZero = utcSeconds - _seconds; }
  double Seconds() const override { return _seconds; }
  double UtcSeconds() const override { return _utcAtZero + _seconds; }

 private:
  double _seconds = 0;
  double _utcAtZero;
};

}  // namespace engine
