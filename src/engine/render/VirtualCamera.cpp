/*
 * Works out where a shot looks, and keeps the shot on its output camera's list while it is
 * enabled. `Aim` starts from the followed object or its own place and then fits the view into
 * `Confine`, one axis at a time.
 */
#include "engine/render/VirtualCamera.h"

#include "engine/scene/Engine.h"

namespace engine {
namespace {

float KeepViewWithin(float centre, float half, float low, float high) {
  // With half 5 and the range 0 to 30 the centre stays within 5 to 25. The range 0 to 8 cannot
  // hold the view, so the centre is 4.
  return high - low > 2 * half ? Clamp(centre, low + half, high - half) : (low + high) / 2;
}

}  // namespace

void VirtualCamera::Fields(Archive& archive) {
  archive("Output", Output);
  archive("Priority", Priority);
  archive("OrthographicSize", OrthographicSize);
  archive("Follow", Follow);
  archive("FollowOffset", FollowOffset);
  archive("Confine", Confine);
}

void VirtualCamera::Check(std::vector<std::string>& problems) {
  if (!Output) problems.emplace_back("A virtual camera needs an Output camera");
}

Vec2 VirtualCamera::Aim() const {
  const Vec2 aim = Follow ? Follow->WorldPosition().XY() + FollowOffset : Object().WorldPosition().XY();
  if (!Confine) return aim;
  // Half the view in world units: size 5 on a 540 by 960 screen gives 2.8125 by 5.
  const Vec2 half = Screen::Size() * (OrthographicSize / Screen::Height());
  return {KeepViewWithin(aim.X, half.X, Confine->Min.X, Confine->Max.X),
          KeepViewWithin(aim.Y, half.Y, Confine->Min.Y, Confine->Max.Y)};
}

void VirtualCamera::OnEnable() {
  if (Output) Output->_rig.emplace_back(this);
}

void VirtualCamera::OnDisable() {
  if (Output) std::erase(Output->_rig, this);
}

}  // namespace engine
