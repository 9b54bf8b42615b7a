#pragma once

#include "core/layout/GridLayoutGroup.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "shop/sequence/CacheGridItemsToReveal.h"

namespace moonmill {

// Lays all grid items out together, and grows them one after another.
class ShowGridItemsSummary : public BaseSequentialModularBehavior {
 public:
  engine::Ref<GridLayoutGroup> SummaryGridLayoutGroup;
  engine::Ref<engine::Button> SkipButton;
  float SingleItemScaleAnimationTime = 0.3f;
  // Passes once, before the first item.
  float AnimationDelayBetweenItems = 0.02f;
  engine::Ease SingleItemEaseAnimation = engine::Ease::Linear;
  engine::Ref<moonmill::CacheGridItemsToReveal> CacheGridItemsToReveal;

  void Fields(engine::Archive& archive) override;

  bool Initialize() override;
  void OnSkipClick() { _sequence.Complete(); }

 private:
  void Begin() override;
  void Execution() override;
  void End() override { ShowSkipButton(false); }

  void ShowSkipButton(bool shown);

  std::vector<engine::Ref<BaseRevealGridItem>> _items;
  engine::Tween _sequence;
};

}  // namespace moonmill
