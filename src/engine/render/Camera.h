#pragma once

#include <vector>

#include "engine/render/Projection.h"
#include "engine/scene/Component.h"

namespace engine {

class VirtualCamera;

// Looks along +z from its object's place and fills the screen. Screen points are pixels from the bottom
// left, viewport points are fractions of the screen, and the z of both is the distance from the camera.
class Camera : public Component {
 public:
  // The enabled camera tagged "MainCamera", or else the lowest; empty when there is none.
  static Ref<Camera> Main();
  // The enabled cameras in drawing order.
  static std::vector<Ref<Camera>> All();
  // The camera that films this object of the world.
  static Ref<Camera> Filming(const SceneObject& object);

  bool Orthographic = false;
  // Half the height of an orthographic view, in units.
  float OrthographicSize = 5;
  // The height of a perspective view, in degrees.
  float FieldOfView = 40;
  // Higher cameras draw later. One with an opaque background hides those below it.
  int Depth = 0;
  Color Background{0, 0, 0, 0};
  // When set, this camera films that tree alone, and no other camera does. Keep screen canvases out of it.
  Ref<SceneObject> Stage;
  // How long a change from one virtual camera to another takes.
  float BlendSeconds = 0.5f;

  void Fields(Archive& archive) override;

  Projection View() const;
  Vec3 WorldToScreen(Vec3 world) const;
  Vec3 ScreenToWorld(Vec3 screen) const;
  Vec3 WorldToViewport(Vec3 world) const;
  Vec3 ViewportToWorld(Vec3 viewport) const;
  // The point of the plane at world depth `z` that lies under a screen point.
  Vec2 ScreenToPlane(Vec2 screen, float z) const;

 private:
  friend class VirtualCamera;

  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;

  std::vector<Ref<VirtualCamera>> _rig;
  Ref<VirtualCamera> _live;
  // Where the running blend began: the position, and the orthographic size as z.
  Vec3 _blendFrom;
  float _blendLeft = 0;
};

}  // namespace engine
