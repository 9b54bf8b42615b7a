#pragma once

#include "engine/Kernel.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Engine.h"

namespace moonmill {

// Zooms the main camera so that a sprite's width fills the screen's.
class CameraOrtographicSizeHelper : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> Viewport;

  void Fields(engine::Archive& archive) override { archive("Viewport", Viewport); }

 private:
  void OnStart() override {
    engine::Camera::Main()->OrthographicSize =
        Viewport->Bounds().Size().X * engine::Screen::Height() / engine::Screen::Width() * 0.5f;
  }
};

}  // namespace moonmill
