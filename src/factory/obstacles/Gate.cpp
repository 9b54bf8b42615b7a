/*
 * A press opens the bar by switching off its box collider and fading its sprite, and a delayed
 * call undoes both after `OpenDuration`.
 */
#include "factory/obstacles/Gate.h"

#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"

namespace moonmill {

void Gate::OnColliderPress() {
  if (_isOpen) return;
  SetOpen(true);
  CallAfter(OpenDuration, &Gate::CloseGate);
}

void Gate::SetOpen(bool open) {
  _isOpen = open;
  Object().Get<engine::BoxCollider>()->SetEnabled(!open);
  Object().Get<engine::SpriteRenderer>()->Color = open ? engine::Color{0, 0, 0, 0.5f} : engine::Color();
}

}  // namespace moonmill
