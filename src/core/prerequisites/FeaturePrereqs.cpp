/*
 * Answers conditions on the level, tutorials, the map and Pockles by asking their managers at each
 * check, so no answer is kept here.
 */
#include "core/prerequisites/FeaturePrereqs.h"

#include "factory/idle/IdleUserManager.h"
#include "shell/navigation/GameStateManager.h"
#include "tutorials/TutorialsManager.h"
#include "workers/PocklesManager.h"

namespace moonmill {

bool IdleLevelPrereq::Check() const {
  const SavedStatModel stat = IdleUserManager::Instance->GetSavedStat("level");
  return ComparisonHelper::Compare(engine::ToInt32(CheckMax ? stat.LifeMax : stat.Game), Level, Comparison);
}

bool TutorialFinishedPrereq::Check() const {
  const auto tutorial = TutorialsManager::Instance->GetTutorial(TutorialId);
  // With `IsFinised` false, a known tutorial passes while it is not completed.
  return tutorial && tutorial->IsCompleted() == IsFinised;
}

bool IsInMapPrereq::Check() const {
  // Without a state manager the check fails, even when `MapEnabled` is false.
  if (!GameStateManager::Instance) return false;
  return (GameStateManager::Instance->CurrentGameState() == GameState::MAP) == MapEnabled;
}

bool PockleUnlockedPrereq::Check() const {
  // Level 0 counts as locked: with `Value` false, 0 passes and 1 fails.
  return (PocklesManager::Instance->GetPockleLevel(PockleId) > 0) == Value;
}

}  // namespace moonmill
