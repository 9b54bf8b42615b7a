/*
 * Declares the analytics manager, a singleton that takes part in the loading sequence. The named
 * helpers, such as those for tutorials and scene loads, build their parameters and end in
 * TrackCustomEvent, so one set of rules covers them all. The private part holds the loading count,
 * the clocks for time in the background and the two routines.
 */
#pragma once

#include "core/analytics/IAnalyticsService.h"
#include "core/startup/LoadableSingleton.h"
#include "engine/time/HealthCounter.h"

namespace moonmill {

// A declaration is enough here, as the class only holds a shared pointer to it.
struct AnalyticsConfiguration;

// The one entry for analytics: applies the configured naming rules and hands everything to each service.
//   AnalyticsManager::Instance->TrackCustomEvent("DOOR_OPENED", {{"door", name}, {"level", 3}});
class AnalyticsManager : public LoadableSingleton<AnalyticsManager> {
 public:
  // Filled from the bindings on enabling if still empty. The count of answers is compared with its
  // size, so it must not change while services initialise.
  std::vector<std::shared_ptr<IAnalyticsService>> AnalyticsServices;

  void StartLoading() override;
  const std::string& SessionId() const { return _sessionId; }

  void TrackCustomEvent(const std::string& eventName) { Track(eventName, nullptr); }
  void TrackCustomEvent(const std::string& eventName, const AnalyticsParameters& data) {
    Track(eventName, &data);
  }
  void TrackTransactionEvent(const TransactionEventModel& data);
  void TrackCustomProperty(const std::string& propertyName, const std::string& propertyValue);
  void TrackIapPurchase(const BaseItemModel& itemModel, const RealMoneyCost& cost, const std::string& origin);
  void SetUserId(const std::string& userId);

  void TrackDependencyLoadEvent(float loadTime, const std::string& currentScene);
  // An empty scene name is left out.
  void TrackSceneLoadEvent(float loadTime, const std::string& prevScene, const std::string& newScene);
  void TrackUIInteractionEvent(const std::string& action, const std::string& location,
                               const std::string& elementName, const std::string& elementType);
  void TrackTutorialEvent(const std::string& tutorialId, const std::optional<std::string>& stageName,
                          int index, const std::string& result);
  void TrackTutorialStartedEvent() { TrackCustomEvent("TutorialStarted"); }
  void TrackTutorialEndedEvent() { TrackCustomEvent("TutorialEnded"); }
  void TrackMilestoneEvent(int index) { TrackCustomEvent("TutorialCheckpoint", {{"Index", index}}); }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnPause(bool paused) override;

  // Null data means an event without parameters; otherwise it points to the caller's map and is
  // valid only during the call.
  void Track(const std::string& eventName, const AnalyticsParameters* data);
  bool Ignores(const std::string& eventName) const;
  void ServiceInitialized();
  void StartHealthEvents();
  engine::Routine DispatchEvents();
  engine::Routine SendHealthEvents(engine::Ref<engine::HealthCounter> counter);

  std::string _sessionId;
  // Null until StartLoading; Track and Ignores allow for that.
  std::shared_ptr<AnalyticsConfiguration> _configuration;
  // Answers received since StartLoading last began to start the services.
  size_t _servicesInitialized = 0;
  double _pausedAt = 0;
  // Total of the finished pauses, in seconds; grows on resuming, not while paused.
  double _backgroundSeconds = 0;
};

}  // namespace moonmill
