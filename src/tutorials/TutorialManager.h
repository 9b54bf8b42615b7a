#pragma once

#include "engine/Kernel.h"

namespace moonmill {

// Shows a row of objects one at a time and remembers its place in the preferences. It has nothing to do with
// `TutorialsManager`.
class TutorialManager : public engine::Component {
 public:
  std::vector<engine::Ref<engine::SceneObject>> steps;
  int currentStep = 0;
  bool off = false;

  void Fields(engine::Archive& archive) override;

  void NewStep();

 private:
  void OnCreate() override;
};

}  // namespace moonmill
