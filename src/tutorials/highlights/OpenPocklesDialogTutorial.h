#pragma once

#include "engine/Kernel.h"

namespace moonmill {

// Opens the second machine's Pockles for their tutorial, while the machine itself still ignores taps.
class OpenPocklesDialogTutorial : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> TapImage;

  void Fields(engine::Archive& archive) override;

  void Tap();

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace moonmill
