/*
 * Declares a step that switches objects, with one setting for each object. It needs no
 * preparation, so `Initialize` cannot stop the chain.
 */
#pragma once

#include "shop/sequence/BaseSequentialModularBehavior.h"

namespace moonmill {

struct EnableDisableSetting {
  enum class Value { Enable, Disable };

  engine::Ref<engine::SceneObject> TargetGameObject;
  Value TargetValue = Value::Enable;

  void Fields(engine::Archive& archive);
  void Run() const;
};

// Switches objects on and off, and ends at once.
class EnableDisableGameObjects : public BaseSequentialModularBehavior {
 public:
  // No list at all is logged as a warning, while an empty list simply does nothing.
  std::optional<std::vector<EnableDisableSetting>> Settings;

  void Fields(engine::Archive& archive) override { archive("Settings", Settings); }

  bool Initialize() override { return true; }

 private:
  void Begin() override {}
  void Execution() override;
  void End() override {}
};

}  // namespace moonmill
