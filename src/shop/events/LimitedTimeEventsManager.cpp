/*
 * Picks the running event once at load, directs other loaders to that event's documents, and
 * returns the player to the main game when it ends. StartLoading reads the model, chooses
 * ActiveEvent and only then prunes saved data, because pruning measures age from the chosen event.
 * Start and end times are not stored as such: SecondsUntilDate finds them among an event's
 * prerequisites and compares them with the server clock. Entering an event's mode starts a routine
 * that watches for the end, and a further mode change stops it.
 */
#include "shop/events/LimitedTimeEventsManager.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/helpers/ConfigHelper.h"
#include "core/helpers/GameModeManager.h"
#include "core/helpers/LogHelper.h"
#include "core/helpers/TimeHelper.h"
#include "core/prerequisites/AppPrereqs.h"
#include "core/prerequisites/PrerequisiteHelper.h"
#include "core/scenes/DunmoreSceneManager.h"
#include "data/player/PlayerManager.h"
#include "engine/text/Strings.h"

namespace moonmill {
namespace {

// The pause between two looks at the clock, so the mode can outlast its event by about this long.
constexpr float ModeWatchSeconds = 5;

// An event's end is its first "gt" date, and its start is its first "lt" date.
std::optional<int64_t> SecondsUntilDate(const LimitedTimeEventModel& event, std::string_view comparison) {
  for (const auto& prerequisite : event.Prerequisites) {
    const auto* time = dynamic_cast<const TimePrereq*>(prerequisite.get());
    if (!time || time->Comparison != comparison) continue;
    const auto date = engine::DateTime::Parse(time->Date);
    // The first matching date decides: if it cannot be read, later ones are not tried.
    if (!date) return {};
    // With the server at 1000, a date at 1600 gives 600 and a date at 400 gives -600.
    return TimeHelper::ToUnixTime(*date) - TimeHelper::GetTimeInServer();
  }
  return {};
}

}  // namespace

void LimitedTimeEventsManager::OnEnable() {
  LoadableSingleton::OnEnable();
  GameModeManager::OnGameModeChanged.Add(this, &LimitedTimeEventsManager::GameModeChanged);
}

void LimitedTimeEventsManager::OnDisable() { GameModeManager::OnGameModeChanged.RemoveAll(this); }

void LimitedTimeEventsManager::StartLoading() {
  _model = ConfigHelper::LoadConfig<LimitedTimeEventsModel>("events");
  // Removed once here, because the loops over the events dereference each entry without a check.
  if (_model) std::erase(_model->Events, nullptr);
  ActiveEvent = FindEvent(
      [](const auto& event) { return PrerequisiteHelper::CheckPrerequisites(event.Prerequisites); });
  PruneEventData();
  FinishedLoading(true);
}

std::string LimitedTimeEventsManager::GetConfigurationMapping(const std::string& key,
                                                              bool fromConfiguration) const {
  // The main game keeps the plain key even while an event is running; the event's versions apply
  // only in another mode.
  if (!ActiveEvent || GameModeManager::CurrentGameMode() == GameModeConstants::MAIN_GAME) return key;
  // This form does not consult Configurations: "shop" during an event named "Spring" becomes
  // "shop_Spring".
  if (!fromConfiguration) return key + "_" + ActiveEvent->Name;
  const std::string* mapped = ActiveEvent->Configurations.Find(key);
  if (!mapped) return key;
  LogHelper::LogSdk(engine::Format("Using mapped version of {0}: {1}", key, *mapped));
  return *mapped;
}

int64_t LimitedTimeEventsManager::GetTimeUntilActiveEventEnds() const {
  return ActiveEvent ? GetTimeUntilEventEnds(*ActiveEvent) : -1;
}

int64_t LimitedTimeEventsManager::GetTimeUntilEventEnds(const LimitedTimeEventModel& eventModel) {
  return SecondsUntilDate(eventModel, ComparisonConstants::GT).value_or(-1);
}

int64_t LimitedTimeEventsManager::GetTimeUntilNextEventStarts() const {
  const EventPtr upcoming = GetUpcomingEventModel();
  return upcoming ? SecondsUntilDate(*upcoming, ComparisonConstants::LT).value_or(-1) : -1;
}

LimitedTimeEventsManager::EventPtr LimitedTimeEventsManager::GetUpcomingEventModel() const {
  // An event without a readable end date yields -1 and is therefore not taken as upcoming.
  return FindEvent([](const auto& event) { return GetTimeUntilEventEnds(event) > 0; });
}

bool LimitedTimeEventsManager::IsEventOver(const LimitedTimeEventModel& eventModel) {
  // A missing end date counts as 0 here, hence as not over; the -1 from GetTimeUntilEventEnds
  // would make such an event look finished. In the very second of the end the difference is 0, and
  // the event is not over yet.
  return SecondsUntilDate(eventModel, ComparisonConstants::GT).value_or(0) < 0;
}

std::vector<LimitedTimeEventsManager::EventPtr> LimitedTimeEventsManager::GetEventsNotCollected() const {
  std::vector<EventPtr> waiting;
  if (!_model) return waiting;
  PlayerManager& player = *PlayerManager::Instance;
  for (const EventPtr& event : _model->Events) {
    // The -1 is the fallback for a missing counter, so an event without a recorded level counts as
    // not played, while a recorded level of 0 still qualifies.
    if (IsEventOver(*event) &&
        player.GetCounterForSpecificEvent(CountersConstants::LTE_MAX_LEVEL_REACHED, event->Id(), -1) != -1 &&
        !player.GetFlagForSpecificEvent(FlagsConstants::LTE_REWARDS_COLLECTED, event->Id())) {
      waiting.push_back(event);
    }
  }
  return waiting;
}

std::optional<PrerequisiteList> LimitedTimeEventsManager::GetUnlockPrerequisites() const {
  if (!_model) return {};
  return _model->UnlockPrerequisites;
}

LimitedTimeEventsManager::EventPtr LimitedTimeEventsManager::FindEvent(
    bool (*matches)(const LimitedTimeEventModel&)) const {
  if (!_model) return nullptr;
  for (const EventPtr& event : _model->Events) {
    if (matches(*event)) return event;
  }
  return nullptr;
}

void LimitedTimeEventsManager::PruneEventData() const {
  const EventPtr reference = ActiveEvent ? ActiveEvent : GetUpcomingEventModel();
  // Without a numbered event to measure from, no age can be worked out, so everything is kept.
  if (!reference || reference->Number == -1) return;
  PlayerInfoModelMap* entries = PlayerManager::Instance->GetAllPlayerInfoModels();
  if (!entries) return;

  // The keys are collected first, because removing entries during the loop would change the map
  // that it is walking through.
  std::vector<std::string> stale;
  for (const auto& [key, entry] : *entries) {
    const int64_t number = entry.Counters.GetOr("EventNumber", -1);
    // Entries without an "EventNumber" read as -1 and stay, which spares data that belongs to no
    // event. With event 7 as the reference and a limit of 3, the data of event 4 is removed and
    // that of event 5 is kept.
    if (number >= 0 && reference->Number - number >= _model->EventDifferenceToKeep) stale.push_back(key);
  }
  for (const std::string& key : stale) entries->Remove(key);
}

void LimitedTimeEventsManager::GameModeChanged(const std::string& gameMode) {
  // Stopped before the early return, so that going back to the main game ends the watch as well.
  _modeWatch.Stop();
  if (gameMode == GameModeConstants::MAIN_GAME) return;
  // The flag keeps a later entry from being tracked as another start.
  if (ActiveEvent && !PlayerManager::Instance->GetFlag(FlagsConstants::ALREADY_PLAYED_EVENT)) {
    Track("EventStarted");
    PlayerManager::Instance->SetFlag(FlagsConstants::ALREADY_PLAYED_EVENT, true);
  }
  _modeWatch = StartRoutine(WatchEventMode());
}

engine::Routine LimitedTimeEventsManager::WatchEventMode() {
  while (GetTimeUntilActiveEventEnds() > 0) co_await engine::Seconds(ModeWatchSeconds);
  // Reached without any wait when there is no active event or it has no readable end, since both
  // give -1.
  GameModeManager::ChangeToMainGame(DunmoreSceneManager::LastScene());
}

void LimitedTimeEventsManager::Track(const std::string& eventName) const {
  if (ActiveEvent) AnalyticsManager::Instance->TrackCustomEvent(eventName, {{"eventId", ActiveEvent->Id()}});
}

}  // namespace moonmill
