#pragma once

#include "engine/Kernel.h"
#include "engine/ui/Label.h"

namespace moonmill {

// Says what the pedlar offers, and accepts the offer at a tap.
class WatchAdhocAdButton : public engine::Component {
 public:
  engine::Ref<engine::Label> ScreenLabel;
  std::string PlacementId;

  void Fields(engine::Archive& archive) override;
  void WatchAdhoc();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void SetLabel(bool isFree);
};

}  // namespace moonmill
