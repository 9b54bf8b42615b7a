#pragma once

#include <optional>

#include "engine/render/Camera.h"

namespace engine {

// A shot that an orthographic camera may take. Late in each frame the camera takes the place and size of
// its enabled virtual camera of highest priority.
class VirtualCamera : public Component {
 public:
  Ref<Camera> Output;
  int Priority = 10;
  float OrthographicSize = 5;
  // Looks at this object, plus the offset, instead of its own place.
  Ref<SceneObject> Follow;
  Vec2 FollowOffset;
  // The view stays within this part of the world.
  std::optional<Rect> Confine;

  void Fields(Archive& archive) override;
  void Check(std::vector<std::string>& problems) override;

  // The centre of the view.
  Vec2 Aim() const;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
