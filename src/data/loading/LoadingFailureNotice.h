#pragma once

#include "engine/Kernel.h"
#include "engine/ui/Label.h"

namespace moonmill {

// Tells the player which loading step has failed, or has kept silent for too long.
class LoadingFailureNotice : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> Notice;
  engine::Ref<engine::Label> Label;

  void Fields(engine::Archive& archive) override;

 private:
  void OnCreate() override;
  void Show(const std::string& textKey, const std::string& stepId);
};

}  // namespace moonmill
