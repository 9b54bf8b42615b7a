/*
 * Clears the stats, resources and generators of a run, counts the reset for the current game mode,
 * and puts one configured effect in force for each reset made. The effects are applied during
 * loading and not by the reset itself. Subclasses can replace how effects are applied, what is
 * saved and what is reported.
 */
#include "factory/reset/SoftResetManager.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/helpers/ConfigHelper.h"
#include "core/helpers/GameModeManager.h"
#include "core/modifiers/GameplayModifiersManager.h"
#include "core/scenes/DunmoreSceneManager.h"
#include "data/player/PlayerManager.h"
#include "factory/generators/GeneratorManager.h"
#include "factory/idle/IdleUserManager.h"
#include "factory/idle/ResourceManager.h"
#include "shop/events/LimitedTimeEventsManager.h"

namespace moonmill {

namespace {

int SoftResetsDone() {
  return PlayerManager::Instance->GetCounter(CountersConstants::SOFT_RESET_AMOUNT,
                                             GameModeManager::CurrentGameMode(), 0);
}

}  // namespace

void SoftResetModel::Fields(engine::Archive& archive) {
  archive("SoftResetEffects", SoftResetEffects);
  archive("CustomData", CustomData);
  archive("SceneName", SceneName);
}

void SoftResetManager::StartLoading() {
  const std::string key = LimitedTimeEventsManager::Instance->GetConfigurationMapping("soft_reset", true);
  _softResetModel = ConfigHelper::LoadConfig<SoftResetModel>(key).value_or(SoftResetModel());
  // An owed reset must come before the effects, because it removes those tagged "SoftReset" and
  // raises the count that decides how many apply. Passing false keeps it from loading another
  // scene during start-up.
  if (PlayerManager::Instance->GetFlag(PENDING_FLAG)) SoftReset(false);
  ApplySoftResetEffects();
  FinishedLoading(true);
}

void SoftResetManager::ApplySoftResetEffects() {
  const GameplayModifierList& effects = _softResetModel.SoftResetEffects;
  // With 3 effects configured, 2 resets apply the first two and 5 resets apply all three.
  const int earned = std::min(SoftResetsDone(), static_cast<int>(effects.size()));
  for (int index = 0; index < earned; ++index) {
    GameplayModifiersManager::Instance->ApplyGameplayModifier(effects[index]);
  }
}

std::shared_ptr<GameplayModifierModel> SoftResetManager::GetResetRewards(int modifierIndex) const {
  const GameplayModifierList& effects = _softResetModel.SoftResetEffects;
  return modifierIndex >= 0 && modifierIndex < std::ssize(effects) ? effects[modifierIndex] : nullptr;
}

void SoftResetManager::SoftReset(bool changeScene) {
  IdleUserManager& user = *IdleUserManager::Instance;
  // The level is read before the stats are cleared, since the event is sent only at the end.
  const AnalyticsParameters report{{"CurrentLevel", user.GetSavedStat("level").Game}};

  user.SoftResetStats();
  ResourceManager::Instance->SoftResetResources();
  user.SoftResetGenerators();
  GameplayModifiersManager::Instance->RemoveGameplayModifiersWithTag(GeneratorManager::RANK_TAG);
  GameplayModifiersManager::Instance->RemoveGameplayModifiersWithTag("SoftReset");

  engine::OrderedMap<std::string, DataUpdateModel> updates;
  SetDataToUpdate(updates);
  PlayerManager::Instance->SetPlayerData(updates, GameModeManager::CurrentGameMode());

  // Raised after the new data has been handed to the player store, so listeners find the run
  // already reset.
  OnSoftReset.Raise();
  TrackEvent(report);
  if (changeScene && !_softResetModel.SceneName.empty())
    DunmoreSceneManager::LoadScene(_softResetModel.SceneName);
}

// Only the idle user's data goes into the map for the caller to store; the counter and the flag
// are written at once. An override that skips this version loses the count and leaves a pending
// flag set, so the next load would reset again.
void SoftResetManager::SetDataToUpdate(engine::OrderedMap<std::string, DataUpdateModel>& dataToUpdate) {
  PlayerManager::Instance->SetCounter(CountersConstants::SOFT_RESET_AMOUNT, 1,
                                      GameModeManager::CurrentGameMode(), true);
  PlayerManager::Instance->DeleteFlag(PENDING_FLAG);
  IdleUserManager::Instance->SetData(dataToUpdate);
}

void SoftResetManager::TrackEvent(AnalyticsParameters data) {
  // The counter already includes this reset, so the first one reports 1.
  data["AmountPrestigesDone"] = SoftResetsDone();
  AnalyticsManager::Instance->TrackCustomEvent("NewPrestige", data);
}

}  // namespace moonmill
