/*
 * Gives reward and shop tests a running game and short ways to read its scene, balances and
 * analytics events. A test first calls Enter, or Boot alone when it builds its own screen, because
 * the readers go through the top scene and the managers' instances. Game time moves only when a
 * test runs it or comes back after an absence.
 */
#pragma once

#include <gmock/gmock.h>

#include "core/analytics/AnalyticsManager.h"
#include "data/player/PlayerManager.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Strings.h"
#include "engine/ui/Label.h"
#include "support/GameTest.h"

namespace moonmill {

// Keeps each custom event as "Name value value".
class CustomEventLog : public IAnalyticsService {
 public:
  std::vector<std::string> Events;

  void TrackCustomEvent(const std::string& name, const AnalyticsParameters* data) override {
    std::string line = name;
    // Data may be null, in which case the line is the name alone. Keys are dropped, so values 1
    // and 2 of an event "Foo" give "Foo 1 2".
    for (const auto& [key, value] : data ? *data : AnalyticsParameters()) line += " " + value.ToText();
    Events.push_back(line);
  }

  void InitializeAnalytics(engine::Callback<> finished) override { finished(); }
  void SetUserId(const std::string&) override {}
  void TrackSessionStartEvent() override {}
  void TrackSessionEndEvent() override {}
  void TrackErrorEvent() override {}
  void TrackTransactionEvent(const TransactionEventModel&) override {}
  void TrackCustomProperty(const std::string&, const std::string&) override {}
  void TrackIapPurchase(const BaseItemModel&, const RealMoneyCost&, const std::string&) override {}
  void DispatchEvents() override {}
  void EventIgnored(const std::string&, const AnalyticsParameters*) override {}
};

// The whole game, at 2027-01-15 08:00 UTC, with ways to read the screen.
class RewardsFixture : public support::GameTest {
 public:
  static constexpr double Day = 86400;

  // Boots, and waits for the loading screen to go.
  void Enter() {
    Boot();
    Game.RunSeconds(2);
  }

  void ComeBackAfter(double seconds) {
    Game.Quit();
    // The clock moves between quitting and starting, so the game meets the whole gap as time away.
    // Zero seconds makes it a plain restart.
    Game.Clock().Advance(seconds);
    Game.Start();
    Enter();
  }

  static std::shared_ptr<CustomEventLog> LogEvents() {
    const auto log = std::make_shared<CustomEventLog>();
    // The manager shares ownership of the log, which hears just the events sent after this call.
    AnalyticsManager::Instance->AnalyticsServices.push_back(log);
    return log;
  }

  // Each name of the path is the nearest descendant so called of the one before.
  static engine::SceneObject& Find(const std::string& path) {
    engine::Ref<engine::SceneObject> object = engine::Scenes::Top();
    std::istringstream names(path);
    // Levels in between may be left out of a path. The object has to exist, since the result is
    // dereferenced.
    for (std::string name; std::getline(names, name, '/');) object = object->FindBelow(name);
    return *object;
  }

  static bool Shown(const std::string& path) { return Find(path).ActiveInHierarchy(); }
  static std::string Text(const std::string& path) {
    // A label that is inactive, or under an inactive parent, reads as "(hidden)", so no test
    // passes on text that is not on screen.
    return Shown(path) ? Find(path).Get<engine::Label>()->Text() : "(hidden)";
  }
  static int32_t Balance(const std::string& currency) {
    return PlayerManager::Instance->GetCurrencyBalance(currency);
  }

  static engine::Prefab MakePrefab(const std::string& name, const std::string& json) {
    engine::Assets::Override("prefabs/" + name + ".json", json);
    return engine::Prefab(name);
  }
};

}  // namespace moonmill
