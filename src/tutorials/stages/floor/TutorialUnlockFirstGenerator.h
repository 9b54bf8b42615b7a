#pragma once

#include "factory/generators/GlimmetGeneratorManager.h"
#include "tutorials/FirstMachineGift.h"

namespace moonmill {

// On a stage's panel: gives the first Pockle as the panel comes, and the first machine's units as it leaves.
class TutorialUnlockFirstGenerator : public engine::Component {
 private:
  void OnEnable() override { FirstMachineGift::GivePockle(); }
  void OnDisable() override {
    // The panel is also disabled when its scene is taken down.
    if (GeneratorManager::Instance && GeneratorManager::Instance->ActiveAndEnabled())
      FirstMachineGift::GiveUnits();
  }
};

}  // namespace moonmill
