#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "shop/sequence/CacheGridItemsToReveal.h"

namespace moonmill {

// Grows each grid item in the middle of a container, and holds it there until the player asks for the next.
class ShowGridItemsOneByOneByScaling : public BaseSequentialModularBehavior {
 public:
  engine::Ref<engine::SceneObject> SingleGridItemContainer;
  // Seconds.
  float AnimationSpeed = 0.6f;
  engine::Ease InEaseAnimation = engine::Ease::Linear;
  engine::Ease OutEaseAnimation = engine::Ease::Linear;
  engine::Ref<engine::Button> SkipButton;
  engine::Ref<engine::Button> ContinueButton;
  engine::Ref<moonmill::CacheGridItemsToReveal> CacheGridItemsToReveal;

  void Fields(engine::Archive& archive) override;

  bool Initialize() override;
  // Does nothing while an item is moving.
  void OnShowNextClick();
  void OnSkipClick();

 private:
  enum class Stage { Idle, Moving, Holding };

  void Begin() override;
  void Execution() override;
  void End() override;

  void ShowNext();
  void PutAway();
  void ShowButtons(bool shown);

  std::deque<engine::Ref<BaseRevealGridItem>> _items;
  Stage _stage = Stage::Idle;
  engine::Tween _move;
};

}  // namespace moonmill
