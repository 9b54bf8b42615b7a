#pragma once

#include "app/Game.h"
#include "data/player/PlayerManager.h"
#include "engine/assets/Assets.h"
#include "engine/platform/Files.h"
#include "engine/scene/Scenes.h"
#include "services/ServiceMode.h"
#include "services/cloud/LocalCloud.h"
#include "support/EngineTest.h"

namespace moonmill {

// The real boot scene with SDK debug lines on, leading to an empty factory, so that nothing but the test
// changes the player.
class BootTest : public support::EngineTest {
 public:
  BootTest() { Prepare(); }

  void Boot() {
    if (!RunUntil([] { return engine::Scenes::Active() == "Factory"; }, 60))
      throw std::runtime_error("No boot");
  }
  // Each leaves a new engine that has run no frame.
  void Kill() {
    Restart();
    Prepare();
  }
  void Quit() {
    Engine->Quit();
    Kill();
  }
  void PauseAndResume() {
    Engine->SetPaused(true);
    Engine->SetPaused(false);
  }

  static void SetCloud(services::ServiceMode mode) {
    services::SetServiceMode(services::Service::Cloud, mode);
  }
  static services::LocalCloud& Cloud() {
    return dynamic_cast<services::LocalCloud&>(engine::Use<services::Cloud>());
  }
  // The cloud's documents, behind the game's back.
  services::CloudDatabase Documents() const {
    return services::CloudDatabase(DataFolder.Path() / "cloud/documents.db");
  }

  std::string Read(const std::string& file) const { return engine::ReadFile(DataFolder.Path() / file).Bytes; }
  void Write(const std::string& file, const std::string& bytes) const {
    ASSERT_FALSE(engine::WriteFile(DataFolder.Path() / file, bytes));
  }

  static PlayerManager& Store() { return *PlayerManager::Instance; }
  // The progress that these tests try not to lose.
  static int Gems() { return Store().GetCurrencyBalance("hard"); }
  void EarnGems(int amount) {
    RunSeconds(1);
    Store().ChangeCurrency("hard", amount);
  }

 private:
  static void Prepare() {
    StartGame();
    engine::Assets::Override("scenes/Factory.json", R"({"Children": []})");
    engine::Assets::Override("prefabs/boot/Logos.json",
                             R"({"Components": [{"$type": "CompanyLogoManager"}]})");
    engine::Value sdk = engine::ParseJson(engine::Assets::Read("settings/Sdk.json").value());
    sdk["DebugSdkEvents"] = true;
    engine::Assets::Override("settings/Sdk.json", engine::WriteJson(sdk));
  }
};

}  // namespace moonmill
