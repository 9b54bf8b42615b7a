/*
 * Answers conditions on the clock, the game mode and the previous scene by comparing a live value
 * with a configured one, and joins two conditions into one.
 */
#include "core/prerequisites/AppPrereqs.h"

#include "core/helpers/GameModeManager.h"
#include "core/helpers/TimeHelper.h"
#include "core/scenes/DunmoreSceneManager.h"

namespace moonmill {

bool TimePrereq::Check() const {
  const auto date = engine::DateTime::Parse(Date);
  // With "lt", a date at second 1000 and a server time of 1500 give 1000 < 1500, which passes.
  return date &&
         ComparisonHelper::Compare(TimeHelper::ToUnixTime(*date), TimeHelper::GetTimeInServer(), Comparison);
}

bool GameModePrereq::Check() const {
  return ComparisonHelper::Compare(GameModeManager::CurrentGameMode(), GameMode, Comparison);
}

bool LastSceneLoadedPrereq::Check() const {
  return ComparisonHelper::Compare(DunmoreSceneManager::LastScene(), SceneName, Comparison);
}

bool OrPrereq::Check() const {
  return (FirstPrereq && FirstPrereq->Check()) || (SecondPrereq && SecondPrereq->Check());
}

}  // namespace moonmill
