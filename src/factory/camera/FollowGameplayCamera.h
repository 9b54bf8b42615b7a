#pragma once

#include "core/startup/Singleton.h"
#include "engine/Kernel.h"
#include "engine/render/Camera.h"

namespace moonmill {

// Keeps an object of a world canvas on an object of the world.
class FollowGameplayCamera : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> ObjectToFollow;
  engine::Vec3 Offset;
  // Has `DefaultScale` at the orthographic size `CameraDefaultSize`, and shrinks as that grows.
  bool ChangeScaleWithZoom = false;
  engine::Ref<engine::Camera> CameraToUse;
  float CameraDefaultSize = 15;
  engine::Vec3 DefaultScale{0.73f, 0.73f, 1};

  void Fields(engine::Archive& archive) override;

 private:
  void OnLateUpdate() override;

  // Where the follower was last put, by what it followed and its own place then: with neither moved, it
  // stands there.
  struct Followed {
    const engine::SceneObject* Object = nullptr;
    uint32_t Version = 0;
    engine::Vec3 Offset;
    uint32_t Own = 0;
    bool operator==(const Followed&) const = default;
  };
  Followed _followed;
};

// Publishes the layer in front of the followers.
class CameraFollowerUI : public Singleton<CameraFollowerUI> {
 public:
  engine::Ref<engine::SceneObject> CamaraFollowerFront;

  void Fields(engine::Archive& archive) override { archive("CamaraFollowerFront", CamaraFollowerFront); }
};

}  // namespace moonmill
