/*
 * Picks one of two sprites by comparing a reported count with the price. It keeps no count, so the
 * image changes only when the action is called.
 */
#pragma once

#include "engine/Kernel.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace moonmill {

// Shows a button as locked while a count is below its price.
class ButtonUnlockGraphics : public engine::Component {
 public:
  engine::Sprite lockImage;
  engine::Sprite unlockImage;
  engine::Ref<engine::Image> buttonImage;
  int64_t myPrice = 0;

  void Fields(engine::Archive& archive) override {
    archive("lockImage", lockImage);
    archive("unlockImage", unlockImage);
    archive("buttonImage", buttonImage);
    archive("myPrice", myPrice);
    archive.Action("ChangedGlimmetsCount", &ButtonUnlockGraphics::ChangedGlimmetsCount);
  }

  void ChangedGlimmetsCount(int64_t count) {
    // A count equal to the price unlocks: at a price of 5, 4 shows the lock and 5 does not.
    buttonImage->Sprite = count < myPrice ? lockImage : unlockImage;
  }
};

}  // namespace moonmill
