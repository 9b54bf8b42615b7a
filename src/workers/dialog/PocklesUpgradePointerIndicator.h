#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "shell/pointers/PointerIndicator.h"

namespace moonmill {

// Leads from the screen's edge to the offer of a Pockle level for a video, and mirrors its countdown.
class PocklesUpgradePointerIndicator : public PointerIndicator {
 public:
  engine::Ref<engine::Image> SliderImage;

  void Fields(engine::Archive& archive) override;

  using PointerIndicator::Initialize;
  void Initialize(engine::Ref<engine::SceneObject> target, const std::string& pockleId,
                  engine::Ref<engine::Image> progressionImage, float stayTime);
  void OnClick();
  void SetActive(bool value) override;

 private:
  std::string _pockleId;
  engine::Tween _mirroring;
};

}  // namespace moonmill
