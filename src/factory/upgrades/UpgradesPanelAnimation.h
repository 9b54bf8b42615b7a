#pragma once

#include "engine/Kernel.h"

namespace moonmill {

// Scrolls the upgrades dialog to a machine's row, and back to the top when it closes.
class UpgradesPanelAnimation : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> Content;

  void Fields(engine::Archive& archive) override;
  void CenterOnGenerator(const std::string& generatorName);

 private:
  void OnDisable() override { ScrollTo(0); }
  void ScrollTo(float y);
};

}  // namespace moonmill
