#pragma once

#include "engine/Kernel.h"
#include "engine/render/Drawable.h"

namespace moonmill {

// Slides the picture of its object's drawable, whose material must be a scrolling one.
class ScrollTexture : public engine::Component {
 public:
  // In pictures a second.
  engine::Vec2 ScrollSpeed;

  void Fields(engine::Archive& archive) override { archive("ScrollSpeed", ScrollSpeed); }

 private:
  void OnStart() override { _renderer = Object().Get<engine::Drawable>(); }
  void OnUpdate() override { _renderer->OwnMaterial().SetVector("_ScrollSpeed", ScrollSpeed); }

  engine::Ref<engine::Drawable> _renderer;
};

}  // namespace moonmill
