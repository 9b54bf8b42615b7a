#pragma once

#include "core/panels/PanelGameObject.h"

namespace moonmill {

// A panel that plays a clip of its object's animator, if it has one, as it shows and hides.
class PanelAnimatorGameObject : public PanelGameObject {
 public:
  std::string InAnimationName = "Show";
  std::string OutAnimationName = "Hide";

  void Fields(engine::Archive& archive) override;

  float StartShowing() override;
  float StartHiding() override;
};

}  // namespace moonmill
