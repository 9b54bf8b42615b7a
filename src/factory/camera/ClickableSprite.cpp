/*
 * Turns a press and release on a collider into one click. The press stores where the finger
 * landed; the release measures from there, then checks for dialogs and interface before it calls
 * the subclass's action.
 */
#include "factory/camera/ClickableSprite.h"

#include "engine/input/Input.h"
#include "engine/ui/Raycast.h"
#include "shell/dialogs/PanelManagerInstance.h"

namespace moonmill {

namespace {

bool IsPointerOverUi() {
  const auto hits = engine::RaycastUi(engine::Input::PointerPosition());
  return !hits.empty() && hits.front()->Name != "Blocker";
}

}  // namespace

void ClickableSprite::OnColliderPress() {
  if (const auto touch = engine::Input::FirstTouch()) _clickPosition = touch->Position;
}

bool ClickableSprite::WantsTaps() const {
  return !(PanelManagerInstance::Instance && PanelManagerInstance::Instance->IsSomethingShowing());
}

void ClickableSprite::OnColliderRelease() {
  const engine::Vec2 position = engine::Input::FirstTouch().value_or(engine::Touch()).Position;
  // At the default threshold of 10, a finger that moved 9 pixels still clicks, and one that moved
  // exactly 10 does not.
  if (engine::Distance(_clickPosition, position) >= DragThreshold || !WantsTaps()) return;
  if (IgnoreIfOverUI && IsPointerOverUi()) return;
  DoClickAction();
}

}  // namespace moonmill
