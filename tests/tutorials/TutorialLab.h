/*
 * Boots the game on tutorial prefabs that a test writes as JSON. Chapters are emptied first, then
 * stages and the tutorial list are set as asset overrides, and BootWith starts the game on them.
 * After that Show starts a stage and FrontPanel tells which panel came up, while Spawn adds single
 * objects to the running scene.
 */
#pragma once

#include <gmock/gmock.h>

#include "core/panels/PanelsManager.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Scenes.h"
#include "shell/dialogs/PanelManagerInstance.h"
#include "support/GameTest.h"
#include "tutorials/TutorialsEvents.h"
#include "tutorials/TutorialsManager.h"

namespace moonmill {

// The real game with tutorials of the test's own in place of the authored ones, and no chapters.
class TutorialLab : public support::GameTest {
 protected:
  TutorialLab() {
    Game.SetSkipTutorials(false);
    SetPrefab("tutorials/Chapters", "{}");
  }

  void SetPrefab(const std::string& key, const std::string& json) {
    // The strings are captured by copy because the callback runs at later starts, when the
    // arguments are gone.
    Game.AtEveryStart([=] { engine::Assets::Override("prefabs/" + key + ".json", json); });
  }
  // `stage` is the stage component's JSON, without braces.
  void SetStage(const std::string& name, const std::string& stage,
                const std::string& base = "tutorials/Stage") {
    // The stage name doubles as the prefab key, which is also the panel name that FrontPanel gives
    // back.
    SetPrefab(name, R"({"Prefab": ")" + base + R"(", "Components": [{)" + stage + "}]}");
  }
  void BootWith(const std::string& tutorials) {
    SetPrefab("tutorials/TutorialsManager",
              R"({"Components": [{"$type": "TutorialsManager", "Tutorials": )" + tutorials + "}]}");
    Boot();
    Game.RunSeconds(1);
  }
  static engine::Ref<engine::SceneObject> Spawn(const std::string& json,
                                                engine::Ref<engine::SceneObject> parent = {}) {
    // Each call overwrites the same key, so the object is instantiated straight after.
    engine::Assets::Override("prefabs/Spawned.json", json);
    return engine::Instantiate(engine::Prefab("Spawned"), parent);
  }

  static TutorialsManager& Tutorials() { return *TutorialsManager::Instance; }
  static std::string FrontPanel() {
    const auto panel = PanelManagerInstance::Instance->TutorialPanelManager_Front->GetActivePanel();
    return panel ? panel->Config.PanelName : "";
  }
  void Show(const std::string& tutorial, const std::string& stage) {
    Tutorials().StartStage(tutorial, stage);
    // The panel arrives some frames after StartStage, so a check made at once would miss it.
    Game.RunFrames(6);
  }
};

}  // namespace moonmill
