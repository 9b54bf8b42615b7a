/*
 * Reads stored counters, balances, flags and timers from `PlayerManager` and tests them against
 * configured values. Conditions with a game mode resolve it at each check, so the same condition
 * can read another mode's value after a switch. Timers are turned into elapsed seconds first,
 * except for the event order, which compares two stored timers directly.
 */
#include "core/prerequisites/PlayerPrereqs.h"

#include "core/helpers/GameModeManager.h"
#include "core/helpers/TimeHelper.h"
#include "data/player/PlayerManager.h"

namespace moonmill {

bool CounterPrereq::Check() const {
  const int32_t counter = PlayerManager::Instance->GetCounter(Key, GameModeManager::Resolve(GameMode));
  return ComparisonHelper::Compare(counter, Amount, Comparison);
}

bool CurrencyPrereq::Check() const {
  const int32_t balance =
      PlayerManager::Instance->GetCurrencyBalance(Currency, GameModeManager::Resolve(GameMode));
  return ComparisonHelper::Compare(balance, Amount, Comparison);
}

bool FlagPrereq::Check() const {
  const bool flag = PlayerManager::Instance->GetFlag(Key, GameModeManager::Resolve(GameMode));
  return ComparisonHelper::Compare(flag, Value, Comparison);
}

bool TimerPrereq::Check() const {
  const int64_t timer = PlayerManager::Instance->GetTimer(Key, GameModeManager::Resolve(GameMode));
  // The amount is widened to match the 64-bit overload. With "ge" and 60, a timer set 90 seconds
  // ago passes.
  return ComparisonHelper::Compare(TimeHelper::GetTimeElapsedSinceEvent(timer), int64_t{Amount}, Comparison);
}

bool EventOrderPrereq::Check() const {
  const std::string mode = GameModeManager::Resolve(GameMode);
  // A tie passes: 100 against 100 is in order, 99 against 100 is not.
  return PlayerManager::Instance->GetTimer(FirstEventKey, mode) >=
         PlayerManager::Instance->GetTimer(SecondEventKey, mode);
}

bool ProgressionLevelPrereq::Check() const {
  return ComparisonHelper::Compare(PlayerManager::Instance->GetCounter("CurrentProgressionLevel"), Level,
                                   Comparison);
}

bool RateShownCooldownPrereq::Check() const {
  const int64_t lastShown = PlayerManager::Instance->GetTimer("RATE_POPUP_LAST_SHOWN");
  // The bound is inclusive: with 600 configured, 599 seconds fail and 600 pass.
  return TimeHelper::GetTimeElapsedSinceEvent(lastShown) >= TimeSinceLastLastPopup;
}

}  // namespace moonmill
