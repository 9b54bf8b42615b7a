/*
 * Loads the idle state of the current game mode from the player store, hands out its parts for
 * change in memory, and writes it back as one JSON document. `StartLoading` must come first, since
 * it sets the key under which the other methods read and write. Generator entries are created on
 * demand from the configuration, and statistics on first access. Each write also stamps the
 * "LastIdle" timer, so state and timer go into the store together.
 */
#include "factory/idle/IdleUserManager.h"

#include "core/helpers/ConfigHelper.h"
#include "core/helpers/GameModeManager.h"
#include "core/helpers/TimeHelper.h"
#include "data/player/PlayerManager.h"
#include "factory/generators/GeneratorManager.h"
#include "factory/idle/ResourceManager.h"
#include "shop/events/LimitedTimeEventsManager.h"

namespace moonmill {

void IdleUserManager::StartLoading() {
  const auto events = LimitedTimeEventsManager::Instance;
  _gameModel = ConfigHelper::LoadConfig<IdleGameModel>(events->GetConfigurationMapping("game", true))
                   .value_or(IdleGameModel());
  _idleUserKey = events->GetConfigurationMapping("idle_user", false);

  const std::string gameMode = GameModeManager::CurrentGameMode();
  // Read before this load can stamp the timer, so the length of the absence can still be worked
  // out afterwards.
  _lastIdleAtLoad = PlayerManager::Instance->GetTimer(TimersConstants::LAST_IDLE, gameMode, 0);
  if (auto stored = ReadStoredUser(gameMode)) {
    _userModel = std::move(*stored);
    for (const auto& [name, state] : _userModel.Generators) {
      // A negative stored amount becomes 0, and entries stored as null are passed over.
      if (state) state->Amount = std::max(0, state->Amount);
    }
  } else {
    CreateInitialIdleUser();
  }
  FinishedLoading(true);
}

// Empty when the store's text for this mode gives no user model; `StartLoading` then creates a new
// user, and `GetSavedStat` falls back to a blank one.
std::optional<IdleUserModel> IdleUserManager::ReadStoredUser(const std::string& gameMode) const {
  return JsonHelper::DesarializeObject<IdleUserModel>(
      PlayerManager::Instance->GetFromPlayerData(_idleUserKey, gameMode));
}

void IdleUserManager::CreateInitialIdleUser() {
  _userModel = {};
  _userModel.Resources[ResourceManager::POINTS] = _gameModel.StartingBalance;
}

void IdleUserManager::PersistUser(bool sendEvent) {
  // Before loading there is no state to save, only a stored one to lose.
  if (_idleUserKey.empty()) return;
  CancelCalls();
  engine::OrderedMap<std::string, DataUpdateModel> data;
  // `SetData` is virtual, so a derived class can add documents of its own to the same update.
  SetData(data);
  PlayerManager::Instance->SetPlayerData(data, GameModeManager::CurrentGameMode());
  if (sendEvent) OnIdleUserSaved.Raise();
}

void IdleUserManager::SetData(engine::OrderedMap<std::string, DataUpdateModel>& data) {
  StampLastIdle();
  data[_idleUserKey] = DataUpdateModel(JsonHelper::SerializeObject(_userModel), false);
}

int64_t IdleUserManager::StampLastIdle() {
  PlayerManager& player = *PlayerManager::Instance;
  const std::string gameMode = GameModeManager::CurrentGameMode();
  // With a stored stamp of 1000 and a server time of 900, the stamp stays 1000.
  const int64_t stamp =
      std::max(player.GetTimer(TimersConstants::LAST_IDLE, gameMode, 0), TimeHelper::GetTimeInServer());
  player.SetTimer(TimersConstants::LAST_IDLE, stamp, gameMode, false);
  return stamp;
}

// A stored entry is returned even if its generator is no longer configured. A new one is made only
// from loaded configuration, because its waiting flags come from there. The entry is shared with
// the map, so changes by the caller are part of the next save.
std::shared_ptr<GeneratorUserModel> IdleUserManager::GetGeneratorFromUser(const std::string& generatorName) {
  if (auto state = _userModel.Generators.GetOr(generatorName)) return state;
  const auto generators = GeneratorManager::Instance;
  if (!generators || !generators->IsLoaded) return nullptr;
  const auto config = generators->GetGeneratorByName(generatorName);
  if (!config) return nullptr;

  auto state = std::make_shared<GeneratorUserModel>();
  ResetGenerator(*state, *config);
  _userModel.Generators[generatorName] = state;
  return state;
}

void IdleUserManager::SoftResetGenerators() {
  for (const auto& [name, state] : _userModel.Generators) {
    const auto config = GeneratorManager::Instance->GetGeneratorByName(name);
    // Resets the entry in place, so pointers handed out earlier still refer to the live state.
    // Entries without a configuration keep their values.
    if (state && config) ResetGenerator(*state, *config);
  }
}

void IdleUserManager::ResetGenerator(GeneratorUserModel& state, const GeneratorItemModel& config) {
  using enum GeneratorsStates::StatesGeneration;
  state.Amount = 0;
  state.ProductionTime = 0;
  state.Generated = 0;
  state.WaitForGeneration = config.WaitForGeneration;
  state.WaitForCollection = config.WaitForCollection;
  // A generator that needn't wait starts out generating, so the state has to agree with the flag
  // set above.
  state.GenerationState = config.WaitForGeneration ? IDLE : GENERATING;
  state.CollectingState = GeneratorsStates::StatesCollection::EMPTY;
}

SavedStatModel IdleUserManager::GetSavedStat(const std::string& savedStatName, const std::string& gameMode) {
  // The current mode is answered from memory, including changes not saved yet, and a missing
  // statistic is created there. Another mode is read from its stored document and left unchanged.
  if (GameModeManager::Resolve(gameMode) == GameModeManager::CurrentGameMode()) {
    return _userModel.SavedStats[savedStatName];
  }
  return ReadStoredUser(gameMode).value_or(IdleUserModel()).SavedStats.GetOr(savedStatName);
}

void IdleUserManager::UpdateSavedStat(const std::string& savedStatName, double delta, bool increment) {
  SavedStatModel& stat = _userModel.SavedStats[savedStatName];
  stat.Game += delta;
  // With Game 5, All 20 and a delta of 3, incrementing gives All 23; otherwise All stays 20,
  // because Game is only 8. From Game 19 the same delta makes Game 22 and lifts All to 22. Life
  // follows the same rule.
  stat.All = increment ? stat.All + delta : std::max(stat.All, stat.Game);
  stat.Life = increment ? stat.Life + delta : std::max(stat.Life, stat.Game);
  // The maxima are taken after the update, so they keep the peak when a negative delta lowers the
  // values.
  stat.AllMax = std::max(stat.AllMax, stat.All);
  stat.LifeMax = std::max(stat.LifeMax, stat.Life);
}

void IdleUserManager::ResetGameSavedStat(const std::string& savedStatName) {
  _userModel.SavedStats[savedStatName].Game = 0;
}

void IdleUserManager::SoftResetStats() {
  // Only the value of the run is cleared; All, Life and their maxima outlast a soft reset.
  for (auto& [name, stat] : _userModel.SavedStats) stat.Game = 0;
}

}  // namespace moonmill
