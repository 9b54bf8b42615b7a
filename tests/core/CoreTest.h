#pragma once

#include <gmock/gmock.h>

#include "app/Game.h"
#include "core/configuration/SdkManager.h"
#include "data/errors/ErrorReportManager.h"
#include "data/player/PlayerManager.h"
#include "data/title/TitleManager.h"
#include "engine/assets/Assets.h"
#include "support/EngineTest.h"

namespace moonmill {

using testing::ElementsAre;
using testing::IsEmpty;

// A bare engine with the game's types, the local services and the managers that the core's helpers call.
class CoreTest : public support::EngineTest {
 protected:
  CoreTest() {
    RegisterTypes();
    ProvideServices();
    Make<SdkManager>()->Configuration = std::make_shared<SdkConfiguration>();
    Make<ErrorReportManager>();
    Make<TitleManager>();
  }

  engine::Ref<PlayerManager> MakePlayer() {
    const auto player = Make<PlayerManager>();
    player->Player.PlayerInfoModels = PlayerInfoModelMap{{"MainGame", {}}};
    return player;
  }

  static void AddPrefab(const std::string& key, std::string json) {
    engine::Assets::Override("prefabs/" + key + ".json", std::move(json));
  }
  static void AddScene(const std::string& name) {
    engine::Assets::Override("scenes/" + name + ".json", R"({"Children": []})");
  }

  // What the test's subscribers have heard, in order.
  std::vector<std::string> Heard;
};

}  // namespace moonmill
