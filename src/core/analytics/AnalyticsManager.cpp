/*
 * Passes analytics calls on to every service in the list and runs the two periodic jobs,
 * dispatching and health reports. Loading starts each service and counts their answers; the last
 * answer finishes loading and starts both jobs. Custom events go through Track, which applies the
 * ignore list and the configured names. Transactions, purchases, properties and the user id reach
 * the services as they are. The jobs read the configuration without a check, which holds because
 * no service is started without one.
 */
#include "core/analytics/AnalyticsManager.h"

#include "core/configuration/AnalyticsConfiguration.h"
#include "core/configuration/SdkManager.h"
#include "core/helpers/Guid.h"
#include "core/helpers/Lists.h"
#include "core/helpers/LogHelper.h"
#include "data/player/PlayerManager.h"
#include "engine/scene/Scenes.h"

namespace moonmill {
namespace {

constexpr const char* FrameRateEvent = "HealthAVGFPS";
constexpr const char* MemoryEvent = "HealthMemStatus";

}  // namespace

void AnalyticsManager::OnEnable() {
  LoadableSingleton::OnEnable();
  // A list that is already filled is kept; the bindings only supply the default.
  if (AnalyticsServices.empty()) AnalyticsServices = Bindings::Current().AnalyticsServices;
  PlayerManager::OnPlayerIdSet.Add(this, &AnalyticsManager::SetUserId);
}

void AnalyticsManager::OnDisable() {
  PlayerManager::OnPlayerIdSet.Remove(this, &AnalyticsManager::SetUserId);
}

void AnalyticsManager::OnDestroy() {
  // The jobs stop first, so that no dispatch or health report follows the end of the session.
  StopAllRoutines();
  for (const auto& service : AnalyticsServices) service->TrackSessionEndEvent();
}

void AnalyticsManager::OnPause(bool paused) {
  if (paused) {
    _pausedAt = engine::Time::RealSeconds();
  } else {
    // Adds up all time spent paused. Paused at 100 and resumed at 160, this adds 60, so a health
    // report at 200 gives a SessionTime of 200 and a ForegroundTime of 140.
    _backgroundSeconds += engine::Time::RealSeconds() - _pausedAt;
  }
}

void AnalyticsManager::StartLoading() {
  LogHelper::LogSdk("Starting Analytics...");
  _configuration = SdkManager::Instance->Configuration->AnalyticsConfiguration;
  if (!_configuration) {
    LogHelper::LogWarning("Need to assign a AnalyticsConfiguration to the SDKConfiguration.");
    return;
  }
  _sessionId = NewGuid();
  // With no service there is nobody to call ServiceInitialized, so loading has to be finished
  // here. Neither periodic job is started in this case.
  if (AnalyticsServices.empty()) {
    LogHelper::LogSdk("No analytics service set up");
    FinishedLoading(true);
    return;
  }
  // Reset before the loop, because a service may call back from within InitializeAnalytics, as
  // FirebaseAnalyticsService does.
  _servicesInitialized = 0;
  for (const auto& service : AnalyticsServices) {
    service->InitializeAnalytics({this, &AnalyticsManager::ServiceInitialized});
  }
}

void AnalyticsManager::ServiceInitialized() {
  // With three services, the first two answers return here and the third goes on. This relies on
  // each service answering exactly once: a silent one would keep loading from finishing.
  if (++_servicesInitialized != AnalyticsServices.size()) return;
  LogHelper::LogSdk("Analytics Finished Loading");
  FinishedLoading(true);
  StartRoutine(DispatchEvents());
  StartHealthEvents();
}

void AnalyticsManager::Track(const std::string& eventName, const AnalyticsParameters* data) {
  // An ignored event is still reported to the services under its original name, through
  // EventIgnored, so that each can decide what to do with it.
  if (Ignores(eventName)) {
    for (const auto& service : AnalyticsServices) service->EventIgnored(eventName, data);
    return;
  }
  // The ignore list is matched against the name the caller used, before this renaming. Until
  // StartLoading has set the configuration, nothing is ignored and names stay unchanged.
  const std::string name = _configuration ? _configuration->NameToSend(eventName) : eventName;
  for (const auto& service : AnalyticsServices) service->TrackCustomEvent(name, data);
}

bool AnalyticsManager::Ignores(const std::string& eventName) const {
  return _configuration && Holds(_configuration->EventsToIgnore, eventName);
}

void AnalyticsManager::TrackTransactionEvent(const TransactionEventModel& data) {
  for (const auto& service : AnalyticsServices) service->TrackTransactionEvent(data);
}

void AnalyticsManager::TrackCustomProperty(const std::string& propertyName,
                                           const std::string& propertyValue) {
  for (const auto& service : AnalyticsServices) service->TrackCustomProperty(propertyName, propertyValue);
}

void AnalyticsManager::TrackIapPurchase(const BaseItemModel& itemModel, const RealMoneyCost& cost,
                                        const std::string& origin) {
  // No rule is applied here, so a service that wants the ignore list or the configured names for
  // purchases has to apply them itself.
  for (const auto& service : AnalyticsServices) service->TrackIapPurchase(itemModel, cost, origin);
}

void AnalyticsManager::SetUserId(const std::string& userId) {
  for (const auto& service : AnalyticsServices) service->SetUserId(userId);
}

void AnalyticsManager::TrackDependencyLoadEvent(float loadTime, const std::string& currentScene) {
  TrackCustomEvent("DependencyLoad", {{"LoadTime", loadTime}, {"CurrentScene", currentScene}});
}

void AnalyticsManager::TrackSceneLoadEvent(float loadTime, const std::string& prevScene,
                                           const std::string& newScene) {
  AnalyticsParameters data{{"LoadTime", loadTime}};
  if (!prevScene.empty()) data["PreviousScene"] = prevScene;
  if (!newScene.empty()) data["NewScene"] = newScene;
  TrackCustomEvent("SceneLoadTime", data);
}

void AnalyticsManager::TrackUIInteractionEvent(const std::string& action, const std::string& location,
                                               const std::string& elementName,
                                               const std::string& elementType) {
  TrackCustomEvent(
      "UIInteraction",
      {{"UIAction", action}, {"UILocation", location}, {"UIName", elementName}, {"UIType", elementType}});
}

// A stage name that was never set is sent as null.
void AnalyticsManager::TrackTutorialEvent(const std::string& tutorialId,
                                          const std::optional<std::string>& stageName, int index,
                                          const std::string& result) {
  const engine::Value stage = stageName ? engine::Value(*stageName) : engine::Value(nullptr);
  TrackCustomEvent("TutorialAction",
                   {{"TutorialId", tutorialId}, {"StageName", stage}, {"Index", index}, {"Result", result}});
}

engine::Routine AnalyticsManager::DispatchEvents() {
  while (true) {
    // The first dispatch comes before the first wait. The loop has no end of its own; OnDestroy
    // stops it.
    for (const auto& service : AnalyticsServices) service->DispatchEvents();
    co_await engine::Seconds(_configuration->DispatchEventsPeriod);
  }
}

void AnalyticsManager::StartHealthEvents() {
  // When both events are ignored, no measuring is needed: each goes through Track once, which
  // hands it to EventIgnored. Otherwise the reports need a HealthCounter in the scenes, and
  // without one none are sent.
  if (Ignores(FrameRateEvent) && Ignores(MemoryEvent)) {
    TrackCustomEvent(FrameRateEvent);
    TrackCustomEvent(MemoryEvent);
  } else if (const auto counter = engine::Scenes::FindFirst<engine::HealthCounter>()) {
    StartRoutine(SendHealthEvents(counter));
  }
}

// These go straight to the services: no naming rule applies to them.
engine::Routine AnalyticsManager::SendHealthEvents(engine::Ref<engine::HealthCounter> counter) {
  AnalyticsParameters frameRate;
  AnalyticsParameters memory;
  // Checked again after each wait, so the reports end once the counter is gone.
  while (counter) {
    // Both maps live across the rounds, and each round overwrites the same keys.
    frameRate["AverageFPS"] = counter->AverageFps();
    frameRate["MinFPS"] = counter->MinFps();
    frameRate["MaxFPS"] = counter->MaxFps();
    memory["MemAlloc"] = engine::HealthCounter::AllocatedMemory();
    memory["MemTotal"] = engine::HealthCounter::TotalMemory();
    for (AnalyticsParameters* data : {&frameRate, &memory}) {
      (*data)["SessionTime"] = static_cast<float>(engine::Time::RealSeconds());
      (*data)["ForegroundTime"] = static_cast<float>(engine::Time::RealSeconds() - _backgroundSeconds);
    }
    frameRate["SceneName"] = engine::Scenes::Active();

    for (const auto& service : AnalyticsServices) {
      service->TrackCustomEvent(FrameRateEvent, &frameRate);
      service->TrackCustomEvent(MemoryEvent, &memory);
    }
    co_await engine::Seconds(_configuration->HealthDispatchEventsPeriod);
  }
}

}  // namespace moonmill
