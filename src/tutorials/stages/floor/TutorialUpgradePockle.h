/*
 * Completes on a level-up of PockleName, once the manager gives its level as TargetLevel or more.
 */
#pragma once

#include "tutorials/stages/TutorialStageWithPointer.h"
#include "workers/PocklesManager.h"

namespace moonmill {

// Waits for the level-up that takes a Pockle to a level.
class TutorialUpgradePockle : public TutorialStageWithPointer {
 public:
  std::string PockleName;
  int TargetLevel = 0;

  void Fields(engine::Archive& archive) override {
    TutorialStageWithPointer::Fields(archive);
    archive("PockleName", PockleName);
    archive("TargetLevel", TargetLevel);
  }

 private:
  void OnEnable() override {
    TutorialStageWithPointer::OnEnable();
    CompleteWhen(PocklesManager::OnPockleLevelUp, [this](const std::string& id) {
      // A level already past the target passes at the next level-up: with a target of 3, going
      // from 4 to 5 completes the stage.
      return id == PockleName && PocklesManager::Instance->GetPockleLevel(id) >= TargetLevel;
    });
  }
};

}  // namespace moonmill
