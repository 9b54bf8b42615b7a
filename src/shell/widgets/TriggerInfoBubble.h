#pragma once

#include <string>

#include "engine/Kernel.h"

namespace moonmill {

// Lets a button show a hint.
class TriggerInfoBubble : public engine::Component {
 public:
  std::string PrefabName;
  std::string Id;
  engine::Ref<engine::SceneObject> ParentTransform;
  engine::Vec2 Offset;
  std::string LocalizationKey;

  void Fields(engine::Archive& archive) override;

  void TriggerBubble();
};

}  // namespace moonmill
