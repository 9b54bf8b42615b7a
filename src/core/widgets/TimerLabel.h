#pragma once

#include "engine/Kernel.h"
#include "engine/ui/Label.h"

namespace moonmill {

// Counts down on the server clock, in steps of a second of game time. The last value stays for a second
// before the timer ends.
class TimerLabel : public engine::Component {
 public:
  engine::Ref<engine::Label> TimeLabel;
  std::string TimeFormatterName = "default";
  std::string TextIfNotRunning;
  std::string Prefix;
  std::string Suffix;
  float PercentageLeft = 0;

  void Fields(engine::Archive& archive) override;

  // Replaces a running countdown. `PercentageLeft` is of `totalDuration`, or of `duration` when that is 0.
  void StartTimer(int64_t duration, engine::Callback<> endTimerDelegate = {}, int64_t totalDuration = 0,
                  engine::Callback<> updateTimerDelegate = {});
  // Calls the end callback, which may start the timer again.
  void StopTimer();
  bool IsRunning() const { return _running; }
  int64_t TimeLeft() const { return _timeLeft; }

 protected:
  void OnEnable() override;
  void OnStart() override;
  virtual void TimeLeftUpdated() {}

 private:
  engine::Routine CountDown(int countdown);
  void ReadClock();
  void ShowTimeLeft();
  void ShowIdleText();

  engine::Callback<> _onUpdate;
  engine::Callback<> _onEnd;
  int64_t _startedTime = 0;
  int64_t _duration = 0;
  int64_t _timeLeft = 0;
  int64_t _totalDuration = 0;
  bool _running = false;
  // Only the routine with this number counts; a callback may have begun a newer one from inside it.
  int _countdown = 0;
};

}  // namespace moonmill
