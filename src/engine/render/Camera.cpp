/*
 * Keeps the enabled cameras in one shared list, picks among them by tag, depth or stage, and
 * converts points between world, screen and viewport. Each conversion rests on the projection that
 * View builds afresh from the object's position and the screen size. On late update a camera takes
 * the place and size of its highest virtual camera, so conversions made earlier in the frame use
 * the previous shot.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/base/Static.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/Engine.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

constexpr float SmallestViewSize = 0.001f;

// In the order of enabling, which settles ties of depth.
Static<std::vector<Ref<Camera>>> EnabledCameras;

}  // namespace

std::vector<Ref<Camera>> Camera::All() {
  std::vector<Ref<Camera>> cameras;
  for (const Ref<Camera>& camera : *EnabledCameras) {
    // The upper bound puts a camera after those of equal depth: depths 1, 0, 1 come out as 0, 1, 1
    // with the two ones in enabling order.
    cameras.insert(std::ranges::upper_bound(cameras, camera->Depth, {}, &Camera::Depth), camera);
  }
  return cameras;
}

Ref<Camera> Camera::Main() {
  for (const Ref<Camera>& camera : *EnabledCameras) {
    if (camera->Object().Tag == "MainCamera") return camera;
  }
  return EnabledCameras->empty() ? nullptr : All().front();
}

Ref<Camera> Camera::Filming(const SceneObject& object) {
  Ref<Camera> general;
  for (const Ref<Camera>& camera : *EnabledCameras) {
    if (camera->Stage && object.IsWithin(*camera->Stage)) return camera;
    // On equal depth the later enabled wins, which is also the one that All puts last.
    if (!camera->Stage && (!general || camera->Depth >= general->Depth)) general = camera;
  }
  return general;
}

void Camera::Fields(Archive& archive) {
  archive("Orthographic", Orthographic);
  archive("OrthographicSize", OrthographicSize);
  archive("FieldOfView", FieldOfView);
  archive("Depth", Depth);
  archive("Background", Background);
  archive("Stage", Stage);
  archive("BlendSeconds", BlendSeconds);
}

Projection Camera::View() const {
  // For perspective this is half the height seen at distance 1: 40 degrees give tan(20°), about
  // 0.364, so a screen 960 high has about 1319 pixels per unit there.
  const float halfHeight = Orthographic ? OrthographicSize : std::tan(ToRadians(FieldOfView) / 2);
  return {Object().WorldPosition(), Screen::Size() / 2,
          Screen::Height() / 2 / std::max(halfHeight, SmallestViewSize), !Orthographic};
}

Vec3 Camera::WorldToScreen(Vec3 world) const {
  const Projection view = View();
  return {view.ToScreen(world), world.Z - view.Eye.Z};
}

Vec3 Camera::ScreenToWorld(Vec3 screen) const {
  const Projection view = View();
  // In perspective a pixel spans more units the farther the point, so a depth of 0 gives the eye
  // itself.
  const float unitsPerPixel = (view.Perspective ? screen.Z : 1) / view.PixelsPerUnit;
  return view.Eye + Vec3((screen.XY() - view.ScreenCentre) * unitsPerPixel, screen.Z);
}

Vec3 Camera::WorldToViewport(Vec3 world) const {
  const Vec3 screen = WorldToScreen(world);
  return {screen.X / Screen::Width(), screen.Y / Screen::Height(), screen.Z};
}

Vec3 Camera::ViewportToWorld(Vec3 viewport) const {
  return ScreenToWorld({viewport.XY() * Screen::Size(), viewport.Z});
}

Vec2 Camera::ScreenToPlane(Vec2 screen, float z) const {
  return ScreenToWorld({screen, z - Object().WorldPosition().Z}).XY();
}

void Camera::OnEnable() { EnabledCameras->emplace_back(this); }

void Camera::OnDisable() {
  std::erase(*EnabledCameras, this);
  // With no live camera left, the first shot after enabling again is a cut, not a blend.
  _live = {};
}

void Camera::OnLateUpdate() {
  Ref<VirtualCamera> chosen;
  for (const Ref<VirtualCamera>& candidate : _rig) {
    // On equal priority the earlier in the rig stays chosen.
    if (!chosen || candidate->Priority > chosen->Priority) chosen = candidate;
  }
  if (!chosen) return;

  const Vec3 position = Object().WorldPosition();
  if (chosen != _live) {
    // Starts from where the camera is now, so a change in the middle of a blend does not jump.
    _blendFrom = {position.XY(), OrthographicSize};
    _blendLeft = _live ? BlendSeconds : 0;
    _live = chosen;
  }
  _blendLeft = std::max(0.0f, _blendLeft - Time::Delta());
  const float left = _blendLeft > 0 ? _blendLeft / BlendSeconds : 0;
  // `left` falls from 1 to 0 and is eased at both ends: with 0.125 of 0.5 seconds left it is 0.25,
  // and the old shot still weighs about 0.16.
  const Vec3 shot =
      Lerp(Vec3(chosen->Aim(), chosen->OrthographicSize), _blendFrom, left * left * (3 - 2 * left));
  Object().SetWorldPosition({shot.XY(), position.Z});
  OrthographicSize = shot.Z;
}

}  // namespace engine
