#pragma once

#include "engine/Kernel.h"
#include "factory/camera/ClickableSprite.h"

namespace moonmill {

// The place on a machine that opens its Pockles.
class OpenPocklesDialog : public ClickableSprite {
 public:
  std::string GeneratorName;

  void DoClickAction() override;
  bool WantsTaps() const override;
};

}  // namespace moonmill
