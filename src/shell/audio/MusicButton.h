#pragma once

#include "engine/Kernel.h"

namespace moonmill {

// Switches music and effects on or off together, for good.
class MusicButton : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> ContentOn;
  engine::Ref<engine::SceneObject> ContentOff;

  void Fields(engine::Archive& archive) override;

  void MusicButtonPressed();

 private:
  void OnStart() override;
  void Show(bool on);

  bool _isBusOn = true;
};

}  // namespace moonmill
