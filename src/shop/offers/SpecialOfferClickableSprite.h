#pragma once

#include "engine/physics/Collider.h"
#include "factory/camera/ClickableSprite.h"
#include "progression/appointments/MapSpecialGenerator.h"

namespace moonmill {

// A tap on the boarded-up building of the map opens its offer.
class SpecialOfferClickableSprite : public ClickableSprite {
 public:
  engine::Ref<MapSpecialGenerator> SpecialOfferButton;
  engine::Ref<engine::PolygonCollider> Collider;

  void Fields(engine::Archive& archive) override;
  void DoClickAction() override;

 private:
  void OnStart() override { StopTapsOnceBought(); }
  void OnEnable() override;
  void OnDisable() override;
  void StopTapsOnceBought();
};

}  // namespace moonmill
