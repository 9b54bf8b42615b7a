#pragma once

#include "engine/Kernel.h"

namespace moonmill {

// Asks for its object to be lifted when one stage shows its overlay.
class TutorialHighlightItem : public engine::Component {
 public:
  std::string TutorialId;
  std::string StageName;
  // Set it for an object of the floor or the map.
  bool TranslatePosition = false;

  void Fields(engine::Archive& archive) override;

  void HighlightTutorialShown(const std::string& tutorialId, const std::string& stageName);
  virtual void Lift();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace moonmill
