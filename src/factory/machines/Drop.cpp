/*
 * Carries a piece's price, multiplier and bottle id from the generator to the moment it is eaten.
 * Activation through OnEnable resets the layer and the multiplier, so anything that must differ
 * has to be set after it.
 */
#include "factory/machines/Drop.h"

#include <cmath>

#include "core/helpers/Guid.h"
#include "core/helpers/LogHelper.h"
#include "engine/render/SpriteRenderer.h"
#include "factory/idle/ResourceManager.h"
#include "factory/machines/DropsRegistry.h"
#include "factory/machines/GlimmetGenerator.h"

namespace moonmill {

engine::Vec2 Drop::GetDropVelocity() const { return _body->Velocity(); }

void Drop::SetBottleManagerId(const std::string& id) {
  if (id.empty()) {
    LogHelper::LogWarning("Unable to set drop bottle manager id. Null or empty bottle id");
    return;
  }
  _bottleManagerId = id;
}

// An empty origin is warned about but still stored, whereas SetBottleManagerId keeps the old id.
void Drop::SetDropOrigin(const std::string& origin) {
  if (origin.empty()) LogHelper::LogWarning("Unable to set drop origin. Null or empty drop origin parameter");
  _origin = origin;
}

// The fraction goes before the multiplier applies: 12.9 becomes 12, and with a multiplier of 3 the
// piece is worth 36.
void Drop::SetPrice(double price) { _price = std::trunc(price); }

void Drop::ActiveDrop(bool active) {
  if (const auto registry = DropsRegistry::Instance) {
    active ? registry->AddToDropRegistry(this) : registry->RemoveFromDropRegistry(this);
  }
  Object().SetActive(active);
}

void Drop::ReleaseInBottle() {
  Object().SetScale(engine::Vec3::All(Size));
  ActiveDrop(true);
  _body->SetKinematic(false);
  // Must follow the activation, because OnEnable puts the piece on the pipe layer.
  Object().SetLayer(BottleLayer);
}

bool Drop::Eat() {
  // Keeps a piece from paying twice, since the first Eat deactivates it.
  if (!Object().ActiveInHierarchy()) return false;
  const double value = GetDropValue();
  ActiveDrop(false);
  GlimmetGenerator::OnGlimmetEaten.Raise(_bottleManagerId, value, _dropMultiplier != 1);
  ResourceManager::Instance->ModifyResource(ResourceManager::POINTS, value, true);
  return true;
}

void Drop::OnCreate() {
  _id = NewGuid();
  _body = Object().Get<engine::Body>();
  _body->MaxUpwardSpeed = MaxUpwardSpeed;
  // A sprite set beforehand serves only as a flag here; it is replaced by the renderer's current
  // one, which the first OnEnable puts back and then clears.
  if (RecordedSprite) RecordedSprite = Object().Get<engine::SpriteRenderer>()->Sprite;
}

void Drop::OnEnable() {
  Object().SetLayer(PipeLayer);
  if (RecordedSprite) Object().Get<engine::SpriteRenderer>()->Sprite = std::exchange(RecordedSprite, {});
  _dropMultiplier = 1;
}

}  // namespace moonmill
