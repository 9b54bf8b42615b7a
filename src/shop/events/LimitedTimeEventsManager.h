#pragma once

#include "core/startup/LoadableSingleton.h"
#include "shop/events/LimitedTimeEventModel.h"

namespace moonmill {

// Chooses the running limited-time event at start-up, forgets old ones, and ends the event mode on time.
class LimitedTimeEventsManager : public LoadableSingleton<LimitedTimeEventsManager> {
 public:
  using EventPtr = std::shared_ptr<LimitedTimeEventModel>;

  // Null when none is running. It stays as it was at start-up.
  EventPtr ActiveEvent;

  void StartLoading() override;

  // The document to load in place of `key`; outside an event, `key` itself.
  std::string GetConfigurationMapping(const std::string& key, bool fromConfiguration) const;

  // In seconds, negative once past; -1 when there is no such event or date.
  int64_t GetTimeUntilActiveEventEnds() const;
  static int64_t GetTimeUntilEventEnds(const LimitedTimeEventModel& eventModel);
  int64_t GetTimeUntilNextEventStarts() const;

  // The first event whose end lies ahead, which may be the active one.
  EventPtr GetUpcomingEventModel() const;
  static bool IsEventOver(const LimitedTimeEventModel& eventModel);
  // Those that were played and are over, and whose reward is still waiting.
  std::vector<EventPtr> GetEventsNotCollected() const;
  std::optional<PrerequisiteList> GetUnlockPrerequisites() const;
  void TrackEventCompleted() const { Track("EventCompleted"); }

 private:
  void OnEnable() override;
  void OnDisable() override;

  EventPtr FindEvent(bool (*matches)(const LimitedTimeEventModel&)) const;
  void PruneEventData() const;
  void GameModeChanged(const std::string& gameMode);
  engine::Routine WatchEventMode();
  void Track(const std::string& eventName) const;

  std::optional<LimitedTimeEventsModel> _model;
  engine::RoutineHandle _modeWatch;
};

}  // namespace moonmill
