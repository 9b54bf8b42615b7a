#pragma once

#include "engine/render/Drawable.h"
#include "engine/ui/Layout.h"

namespace engine {

// Something that fills its object's rectangle on a canvas, and can be touched there.
class Graphic : public Drawable, public ILayoutElement {
 public:
  // Takes touches anywhere in its rectangle, even where it is clear.
  bool RaycastTarget = true;
  // Widens that area on every side.
  float HitPadding = 0;

  void Fields(Archive& archive) override {
    Drawable::Fields(archive);
    archive("RaycastTarget", RaycastTarget);
    archive("HitPadding", HitPadding);
  }
};

}  // namespace engine
