#pragma once

#include "engine/Kernel.h"

namespace moonmill {

// Bobs its object down and up for as long as it is enabled.
class TutorialArrow : public engine::Component {
 public:
  float DownwardsDistance = 20;
  float Duration = 0.5f;

  void Fields(engine::Archive& archive) override;

 private:
  void OnEnable() override;

  std::optional<engine::Vec3> _initialPosition;
};

}  // namespace moonmill
