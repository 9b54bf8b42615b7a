#pragma once

#include "engine/Kernel.h"
#include "engine/text/Strings.h"
#include "progression/LoadIcon.h"

namespace moonmill {

// The picture of one step of the stack.
class AdBonusRewardGridItem : public engine::Component {
 public:
  engine::Ref<engine::Image> CurrentImage;

  void Fields(engine::Archive& archive) override { archive("CurrentImage", CurrentImage); }

  // From 1.
  void Initialize(int stackNumber) {
    LoadIcon(CurrentImage, engine::Format("AdBonusRewardGridItem_{0}", stackNumber));
  }
};

}  // namespace moonmill
