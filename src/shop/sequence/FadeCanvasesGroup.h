#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "shop/sequence/BaseSequentialModularBehavior.h"

namespace moonmill {

struct CanvasGroupFadeSetting {
  engine::Ref<engine::CanvasGroup> TargetCanvasGroup;
  bool OverrideInitialValue = false;
  float InitialFadeValue = 0;
  bool OverrideInteractionValue = false;
  bool InteractionFinalValue = false;
  float TargetFadeValue = 0;
  // Seconds.
  float AnimationSpeed = 0;
  engine::Ease Ease = engine::Ease::Linear;

  void Fields(engine::Archive& archive);
  void Run() const;
};

// Starts all its fades at once, and ends after a set time, whether or not they are over.
class FadeCanvasesGroup : public BaseSequentialModularBehavior {
 public:
  std::optional<std::vector<CanvasGroupFadeSetting>> Settings;
  uint32_t EndModuleAfterSeconds = 0;

  void Fields(engine::Archive& archive) override;

  bool Initialize() override { return true; }

 private:
  void Begin() override {}
  void Execution() override;
  void End() override {}
};

}  // namespace moonmill
