#pragma once

#include "engine/Kernel.h"

namespace moonmill {

// Shows an object once a tutorial is over, and hides it when that tutorial starts.
class EnableIfTutorialIsOver : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> Target;
  bool UseLastMandatoryTutorial = false;
  std::string TutorialName;

  void Fields(engine::Archive& archive) override;

  virtual void EnableTarget(const std::string& tutorialName);
  void DisableTarget(const std::string& tutorialName);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void EnableIfCompleted();
};

}  // namespace moonmill
