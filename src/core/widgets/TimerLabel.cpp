/*
 * Runs a countdown as a routine that wakes after each second and works out the time left from the
 * server clock, not by counting its steps. Time spent disabled therefore still counts: on an
 * inactive object StartTimer only notes the start, and OnEnable begins the routine. Running out
 * and being stopped both go through StopTimer.
 */
#include "core/widgets/TimerLabel.h"

#include "core/format/FormatHelper.h"
#include "core/helpers/TimeHelper.h"

namespace moonmill {

void TimerLabel::Fields(engine::Archive& archive) {
  archive("TimeLabel", TimeLabel);
  archive("TimeFormatterName", TimeFormatterName);
  archive("TextIfNotRunning", TextIfNotRunning);
  archive("Prefix", Prefix);
  archive("Suffix", Suffix);
}

void TimerLabel::StartTimer(int64_t duration, engine::Callback<> endTimerDelegate, int64_t totalDuration,
                            engine::Callback<> updateTimerDelegate) {
  _onEnd = std::move(endTimerDelegate);
  _onUpdate = std::move(updateTimerDelegate);
  _duration = duration;
  _totalDuration = totalDuration;
  _startedTime = TimeHelper::GetTimeInServer();
  _running = true;
  if (Object().ActiveInHierarchy()) StartRoutine(CountDown(++_countdown));
}

void TimerLabel::StopTimer() {
  ShowIdleText();
  // The callback is taken out and the timer's state cleared before the call, so that a StartTimer
  // inside it is not undone afterwards.
  const engine::Callback<> onEnd = std::exchange(_onEnd, {});
  _running = false;
  _onUpdate = {};
  onEnd();
}

void TimerLabel::OnEnable() {
  if (_running) StartRoutine(CountDown(++_countdown));
}

void TimerLabel::OnStart() {
  if (!_running) ShowIdleText();
}

engine::Routine TimerLabel::CountDown(int countdown) {
  ReadClock();
  while (_timeLeft > 0) {
    ReadClock();
    TimeLeftUpdated();
    ShowTimeLeft();
    // Comes after ShowTimeLeft, so that the callback reads the new PercentageLeft.
    _onUpdate();
    co_await engine::Seconds(1);
    if (!_running || countdown != _countdown) co_return;
  }
  StopTimer();
}

void TimerLabel::ReadClock() {
  // A duration of 60 started at 1000 gives 45 when the server clock reads 1015.
  _timeLeft = engine::AddClamped(_duration, _startedTime - TimeHelper::GetTimeInServer());
}

void TimerLabel::ShowTimeLeft() {
  if (TimeLabel)
    TimeLabel->SetText(Prefix + FormatHelper::Instance->FormatTimer(_timeLeft, TimeFormatterName) + Suffix);
  PercentageLeft =
      static_cast<float>(_timeLeft) / static_cast<float>(_totalDuration != 0 ? _totalDuration : _duration);
}

void TimerLabel::ShowIdleText() {
  if (TimeLabel && !TextIfNotRunning.empty()) TimeLabel->SetText(TextIfNotRunning);
}

}  // namespace moonmill
