/*
 * Reads and changes the player's counters, timers, flags, currencies and free data, each kept in
 * an entry for the main game or for one event. Most calls name a mode, which `GetPlayerInfoModel`
 * resolves to an entry; where there is none, reads give a default and writes change nothing.
 * Currency and data changes also stamp the save time, while counters, timers and flags do not. The
 * main game's entry must exist before `InitializePlayerInfo` runs, as that method fills it but
 * does not create it.
 */
#include "data/player/PlayerManager.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/helpers/LogHelper.h"
#include "core/helpers/TimeHelper.h"
#include "engine/scene/Engine.h"
#include "engine/serial/NumberText.h"
#include "engine/text/Strings.h"
#include "shop/events/LimitedTimeEventsManager.h"

namespace moonmill {
namespace {

constexpr const char* MainGame = GameModeConstants::MAIN_GAME;

// With 4 stored and a value of 3, an increment gives 7 and a plain set gives 3. The sum is clamped
// to the range of the number type.
template <class Number>
void SetOrAdd(Number& stored, Number value, bool increment) {
  stored = increment ? engine::AddClamped(stored, value) : value;
}

// The hard currency is kept in the main game's entry whichever mode asks, so all modes share one
// balance.
std::string ModeOfCurrency(const std::string& key, const std::string& gameMode) {
  return key == CurrencyKeys::Hard ? MainGame : gameMode;
}

void SetUserProperty(const std::string& name, const std::string& value) {
  if (AnalyticsManager::Instance) AnalyticsManager::Instance->TrackCustomProperty(name, value);
}

}  // namespace

void PlayerManager::OnEnable() {
  GameModeManager::OnGameModeChanged.Add(this, &PlayerManager::GameModeChanged);
}

void PlayerManager::OnDisable() {
  // Must mirror the `Add` in `OnEnable`, so that a disabled manager is no longer called and
  // enabling it again does not subscribe twice.
  GameModeManager::OnGameModeChanged.Remove(this, &PlayerManager::GameModeChanged);
}

void PlayerManager::GameModeChanged(const std::string& /*newGameMode*/) { LoadPlayerItemsModifiers(); }

void PlayerManager::Stamp() {
  // The stamp does not follow a clock that was set back, or the cloud's older copy would win the next start.
  const int64_t now = TimeHelper::GetTimeInServer();
  // With a last save of 1000, a clock at 1200 gives 1200, and one set back to 900 gives 1001, so
  // the stamp still grows.
  Player.LastSave = now >= Player.LastSave ? now : engine::AddClamped(Player.LastSave, int64_t{1});
}

void PlayerManager::SetPlayerId(const std::string& playerId) {
  Player.PlayerId = playerId;
  OnPlayerIdSet.Raise(playerId);
}

PlayerInfoModelMap* PlayerManager::GetAllPlayerInfoModels() {
  return Player.PlayerInfoModels ? &*Player.PlayerInfoModels : nullptr;
}

PlayerInfoModel* PlayerManager::FindEntry(const std::string& key) {
  return Player.PlayerInfoModels ? Player.PlayerInfoModels->Find(key) : nullptr;
}

// The main game is looked up under its own name, and the limited-time mode under the id of the
// active event. Other modes, or no active event, give null, which callers must check.
PlayerInfoModel* PlayerManager::GetPlayerInfoModel(const std::string& gameMode) {
  if (gameMode == MainGame) return FindEntry(gameMode);
  if (gameMode != GameModeConstants::LIMITED_TIME_EVENT || !Player.PlayerInfoModels) return nullptr;

  const auto events = LimitedTimeEventsManager::Instance;
  if (!events || !events->ActiveEvent) return nullptr;
  const std::string eventId = events->ActiveEvent->Id();
  // Runs on each lookup in the limited-time mode, even for a read, so it has to leave an entry
  // that is already there untouched.
  Player.PlayerInfoModels->TryAdd(eventId, {.Counters = {{"EventNumber", events->ActiveEvent->Number}}});
  return FindEntry(eventId);
}

// The order matters here: empty maps mark a new player, so each map is tested before anything is
// written to it. On a first start both the sessions and the active days end at 1.
void PlayerManager::InitializePlayerInfo() {
  const PlayerInfoModel* entry = FindEntry(MainGame);
  if (!entry) return;
  const int64_t now = TimeHelper::GetTimeInServer();
  // Adds one first and then reads the counter back, so the reported property is the new total.
  const auto count = [this](const char* counter) {
    SetCounter(counter, 1, MainGame, true);
    SetUserProperty(counter, std::to_string(GetCounter(counter, MainGame)));
  };

  if (entry->Flags.empty()) SetFlag(FlagsConstants::IS_SPENDER, false, MainGame);
  if (entry->Timers.empty()) {
    SetTimer(TimersConstants::FIRST_LOGIN, now, MainGame);
    SetTimer(TimersConstants::LAST_ACTIVE_DATE, now, MainGame);
  }
  if (entry->Counters.empty()) {
    SetUserProperty("InstallVersion", engine::Engine::Options().Version);
    // Stored as 0 because the count below, which runs on every start, adds the first session.
    SetCounter(CountersConstants::SESSIONS_AMOUNT, 0, MainGame);
    count(CountersConstants::DAYS_ACTIVE);
  }
  count(CountersConstants::SESSIONS_AMOUNT);

  // A UTC reading is taken from a local one, as the reports have always counted it.
  const auto firstLogin = TimeHelper::FromUnixTime(GetTimer(TimersConstants::FIRST_LOGIN, MainGame));
  const auto deviceNow = TimeHelper::FromUnixTime(engine::ToInt64(engine::Time::UtcSeconds())).ToLocal();
  SetUserProperty("DaysRetained", std::to_string((deviceNow - firstLogin).Days()));

  const auto today = TimeHelper::FromUnixTime(now);
  const auto lastActive = TimeHelper::FromUnixTime(GetTimer(TimersConstants::LAST_ACTIVE_DATE, MainGame));
  // Compares elapsed time, not calendar dates: a start at 01:00 after activity at 23:00 is two
  // hours on and adds no active day. On a first start `LAST_ACTIVE_DATE` was set to `now` above,
  // so the day already counted is not counted again.
  if ((today - lastActive).Days() < 1) return;
  count(CountersConstants::DAYS_ACTIVE);
  // Moved only when a day is counted, so several short gaps within one day still add up to the
  // next one.
  SetTimer(TimersConstants::LAST_ACTIVE_DATE, now, MainGame);
  SetUserProperty(TimersConstants::LAST_ACTIVE_DATE, today.Format("MM/dd/yyyy"));
}

bool PlayerManager::FirstOpen() {
  const PlayerInfoModel* entry = FindEntry(MainGame);
  // Tests whether the flag is present, not its value, so storing false would also end the first
  // open. A missing entry counts as a first open.
  return !entry || !entry->Flags.Contains(FlagsConstants::IS_OLD_PLAYER);
}

void PlayerManager::SetOldPlayerFlag() { SetFlag(FlagsConstants::IS_OLD_PLAYER, true, MainGame); }

void PlayerManager::AddTimeTravel(int32_t delta) {
  // The timer holds the sum of all travel, while the event passes on only this step: 60 and then
  // 30 store 90 and raise 30.
  SetTimer(TimersConstants::TIME_TRAVEL, delta, MainGame, true);
  OnTimeTravelApplied.Raise(delta);
}

int32_t PlayerManager::GetCounter(const std::string& key, const std::string& gameMode, int32_t defaultValue) {
  const PlayerInfoModel* entry = GetPlayerInfoModel(gameMode);
  // The default covers both a missing entry and a missing key, so the caller cannot tell them
  // apart.
  return entry ? entry->Counters.GetOr(key, defaultValue) : defaultValue;
}

int64_t PlayerManager::GetTimer(const std::string& key, const std::string& gameMode, int64_t defaultValue) {
  const PlayerInfoModel* entry = GetPlayerInfoModel(gameMode);
  return entry ? entry->Timers.GetOr(key, defaultValue) : defaultValue;
}

bool PlayerManager::GetFlag(const std::string& key, const std::string& gameMode, bool defaultValue) {
  const PlayerInfoModel* entry = GetPlayerInfoModel(gameMode);
  return entry ? entry->Flags.GetOr(key, defaultValue) : defaultValue;
}

void PlayerManager::SetCounter(const std::string& key, int32_t value, const std::string& gameMode,
                               bool increment) {
  if (PlayerInfoModel* entry = GetPlayerInfoModel(gameMode)) SetOrAdd(entry->Counters[key], value, increment);
}

void PlayerManager::SetTimer(const std::string& key, int64_t value, const std::string& gameMode,
                             bool increment) {
  if (PlayerInfoModel* entry = GetPlayerInfoModel(gameMode)) SetOrAdd(entry->Timers[key], value, increment);
}

void PlayerManager::SetFlag(const std::string& key, bool value, const std::string& gameMode) {
  if (PlayerInfoModel* entry = GetPlayerInfoModel(gameMode)) entry->Flags[key] = value;
}

void PlayerManager::DeleteTimer(const std::string& key, const std::string& gameMode) {
  if (PlayerInfoModel* entry = GetPlayerInfoModel(gameMode)) entry->Timers.Remove(key);
}

void PlayerManager::DeleteFlag(const std::string& key, const std::string& gameMode) {
  if (PlayerInfoModel* entry = GetPlayerInfoModel(gameMode)) entry->Flags.Remove(key);
}

// The methods for a specific event use its id directly as the entry's key. They therefore reach
// events that are no longer active, and they do not create an entry: a write for an unknown id is
// dropped.
int32_t PlayerManager::GetCounterForSpecificEvent(const std::string& key, const std::string& eventId,
                                                  int32_t defaultValue) {
  const PlayerInfoModel* entry = FindEntry(eventId);
  return entry ? entry->Counters.GetOr(key, defaultValue) : defaultValue;
}

bool PlayerManager::GetFlagForSpecificEvent(const std::string& key, const std::string& eventId,
                                            bool defaultValue) {
  const PlayerInfoModel* entry = FindEntry(eventId);
  return entry ? entry->Flags.GetOr(key, defaultValue) : defaultValue;
}

void PlayerManager::SetCounterForSpecificEvent(const std::string& key, int32_t value,
                                               const std::string& eventId, bool increment) {
  if (PlayerInfoModel* entry = FindEntry(eventId)) SetOrAdd(entry->Counters[key], value, increment);
}

void PlayerManager::SetFlagForSpecificEvent(const std::string& key, bool value, const std::string& eventId) {
  if (PlayerInfoModel* entry = FindEntry(eventId)) entry->Flags[key] = value;
}

int32_t PlayerManager::GetCurrencyBalance(const std::string& key, const std::string& gameMode) {
  const PlayerInfoModel* entry = GetPlayerInfoModel(ModeOfCurrency(key, gameMode));
  return entry ? entry->Currencies.GetOr(key) : 0;
}

// The amount is a signed change: a balance of 50 with -20 becomes 30, and the event carries -20.
// Analytics gets the balance read back afterwards, 30.
void PlayerManager::ChangeCurrency(const std::string& key, int32_t amount, const std::string& gameMode,
                                   bool persistInFile) {
  PlayerInfoModel* entry = GetPlayerInfoModel(ModeOfCurrency(key, gameMode));
  if (!entry) return;
  SetOrAdd(entry->Currencies[key], amount, true);
  Stamp();
  PlayerEvents::CurrencyBalanceChanged(key, amount);
  SetUserProperty(key, std::to_string(GetCurrencyBalance(key, gameMode)));
  if (persistInFile) PersistInFile();
}

std::string PlayerManager::GetFromPlayerData(const std::string& key, const std::string& gameMode) {
  const PlayerInfoModel* entry = GetPlayerInfoModel(gameMode);
  return entry ? entry->Data.GetOr(key) : "";
}

void PlayerManager::SetPlayerData(const std::string& key, const DataUpdateModel& value,
                                  const std::string& gameMode, const engine::Callback<bool>& callback) {
  SetPlayerData(DataUpdateMap{{key, value}}, gameMode, callback);
}

void PlayerManager::SetPlayerData(const DataUpdateMap& data, const std::string& gameMode,
                                  const engine::Callback<bool>& callback) {
  PlayerInfoModel* entry = GetPlayerInfoModel(gameMode);
  // The callback runs before the method returns, with false when the mode has no entry and nothing
  // was stored.
  if (!entry) return callback(false);

  // Text that is not an integer counts as 0 in a sum, so adding "5" to "12" gives "17" and adding
  // it to "abc" gives "5".
  const auto number = [](const std::string& text) { return engine::ParseInt64(text).value_or(0); };
  for (const auto& [key, update] : data) {
    LogHelper::LogSdk(engine::Format("Saving {0}: {1}...", key, update.ToString()));
    // Only a key that already exists is added to; for a new key, an update stores its text as it
    // stands.
    if (std::string* stored = entry->Data.Find(key); stored && update.IsUpdate) {
      *stored = std::to_string(engine::AddClamped(number(*stored), number(update.Value)));
    } else {
      entry->Data[key] = update.Value;
    }
  }
  Stamp();
  callback(true);
}

void PlayerManager::RemovePlayerDataLocal(const std::string& keyToRemove, const std::string& gameMode,
                                          bool updateFile) {
  // Only the keys of the map are used for removal, so an empty model serves as the value.
  RemovePlayerDataLocal(DataUpdateMap{{keyToRemove, {}}}, gameMode, updateFile);
}

void PlayerManager::RemovePlayerDataLocal(const DataUpdateMap& data, const std::string& gameMode,
                                          bool updateFile) {
  PlayerInfoModel* entry = GetPlayerInfoModel(gameMode);
  if (!entry) return;
  for (const auto& [key, update] : data) {
    LogHelper::LogSdk(engine::Format("Removing {0}...", key));
    entry->Data.Remove(key);
  }
  // Stamped even when none of the keys was present, as the removal does not report whether it
  // found one.
  Stamp();
  if (updateFile) PersistInFile();
}

}  // namespace moonmill
