#pragma once

#include "core/panels/PanelModel.h"
#include "engine/Kernel.h"
#include "engine/ui/PointerHandlers.h"

namespace moonmill {

class ShakeSource2D;

// Turns the player's taps on a bottle into `OnBottleTapped`, unless a panel or another screen is in the way.
class BottleTap : public engine::Component, public engine::ColliderPointerHandler {
 public:
  // The finger's place on the screen and false, or zero and true for the eater's automatic tap.
  static inline engine::Event<engine::Vec2, bool> OnBottleTapped;

  engine::Ref<ShakeSource2D> shake;

  void Fields(engine::Archive& archive) override;

  void OnColliderClick() override;
  bool WantsTaps() const override;

 private:
  void OnEnable() override;
  void OnDisable() override;

  void PanelShown(const PanelModel& panel, int pmId);
  void PanelHidden();

  bool _canShake = true;
};

}  // namespace moonmill
