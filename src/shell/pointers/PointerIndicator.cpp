/*
 * Projects a target's world position onto the screen, holds the pointer within the margins, and
 * shows it only while the target lies beyond them. PointerIndicatorsManager calls Refresh late in
 * each frame, which does nothing until Initialize has supplied a target. Outside the WORKSHOP
 * state the content stays hidden, though the position is still updated.
 */
#include "shell/pointers/PointerIndicator.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "shell/navigation/GameStateManager.h"
#include "shell/pointers/PointerIndicatorsManager.h"

namespace moonmill {

void PointerIndicator::Fields(engine::Archive& archive) {
  archive("Content", Content);
  archive("RotatableContent", RotatableContent);
  archive("DisableAtDistance", DisableAtDistance);
}

void PointerIndicator::Initialize(engine::Ref<engine::SceneObject> target) {
  // Read directly, since the event subscribed to in OnEnable reports only later changes.
  _forceDisableContent = GameStateManager::Instance->CurrentGameState() != GameState::WORKSHOP;
  _target = target;
  _initialized = true;
}

void PointerIndicator::Refresh() {
  // When the target is gone, the pointer keeps its last place and visibility.
  if (!_initialized || !_target) return;
  const auto manager = PointerIndicatorsManager::Instance;
  const engine::Vec3 onScreen = engine::Camera::Main()->WorldToScreen(_target->WorldPosition());
  const engine::Vec2 target{onScreen.X, onScreen.Y};
  _isTargetOffCamera = false;
  // With a lowest of 50 and a DisableAtDistance of 20, a value of 30 counts as off camera and
  // becomes 50, while 40 passes unchanged. One axis is enough to set the flag, which is why it is
  // reset before both run.
  const auto keepWithin = [this](float value, float lowest, float highest) {
    if (value + DisableAtDistance <= lowest) {
      _isTargetOffCamera = true;
      value = lowest;
    }
    if (value - DisableAtDistance >= highest) {
      _isTargetOffCamera = true;
      value = highest;
    }
    return value;
  };
  // The side margins are pixels, but the vertical limits are the world Y of two scene objects,
  // compared with screen Y as they are.
  const auto side = static_cast<float>(manager->SidesOffset);
  const engine::Vec2 place{
      keepWithin(target.X, side, engine::Screen::Width() - side),
      keepWithin(target.Y, manager->BottomOffset->WorldPosition().Y, manager->TopOffset->WorldPosition().Y)};
  Object().SetWorldPosition({place, 0});
  // With the target on camera nothing was clamped, so both points are equal and there is no
  // direction to turn to.
  if (_isTargetOffCamera) Rotate(place, target);
  RefreshContent();
}

void PointerIndicator::Rotate(engine::Vec2 from, engine::Vec2 to) {
  RotatableContent->SetRotation(GetAngleFromVectorFloat(to - from));
}

float PointerIndicator::GetAngleFromVectorFloat(engine::Vec2 dir) const {
  constexpr float degreesPerRadian = 57.29578f;
  // Y comes first in `atan2`, which returns -180 to 180 degrees here. Straight down gives -90,
  // which becomes 270.
  const float angle = std::atan2(dir.Y, dir.X) * degreesPerRadian;
  return angle < 0 ? angle + 360 : angle;
}

void PointerIndicator::RefreshContent() {
  const bool shown = _isTargetOffCamera && !_forceDisableContent;
  // Touches the object only when its visibility changes, not every frame.
  if (shown != IsActive()) SetActive(shown);
}

void PointerIndicator::DisposePointer() {
  // Makes Refresh return early until the next Initialize, as the object goes back to a pool and
  // may be lent again.
  _initialized = false;
  PointerIndicatorsManager::Instance->DisposePointer(GetPointerId());
}

void PointerIndicator::OnEnable() {
  // Only notes the state; the content is shown or hidden at the next Refresh.
  GameStateManager::OnGameStateChanged.Add(
      this, [this](GameState state) { _forceDisableContent = state != GameState::WORKSHOP; });
}

void PointerIndicator::OnDisable() { GameStateManager::OnGameStateChanged.RemoveAll(this); }

}  // namespace moonmill
