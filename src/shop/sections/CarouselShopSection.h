#pragma once

#include "core/layout/LayoutGroup.h"
#include "shop/sections/ShopDotButton.h"
#include "shop/sections/ShopSection.h"

namespace moonmill {

// Pages through its cards, by arrows, by dots or on its own. Each card is a page of the scrollable area,
// which is itself its area 0, so that the first card is area 1. It stands still while a finger is on it,
// and for the pause after a turn of the player's once the finger lifts.
class CarouselShopSection : public ShopSection {
 public:
  bool AutoScroll = true;
  float AutoScrollSecondsStill = 0;
  // The pause after the player has turned a page.
  float AutoScrollSecondsToResume = 0;
  engine::Prefab DotNavigationButtonPrefab;
  engine::Ref<LayoutGroup> DotNavigationButtonLayout;
  engine::Ref<ScrollableAreaHandler> ScrollableArea;

  void Fields(engine::Archive& archive) override;
  void Initialize(const ShopSectionModel& sectionModel, engine::Ref<ObjectPool> pool) override;
  void ScrollNext();
  void ScrollPrevious();

 private:
  void OnEnable() override { RestartAutoScroll(AutoScrollSecondsStill); }
  void OnDisable() override;
  void OnUpdate() override;
  bool TouchedNow() const;
  void RestartAutoScroll(float firstAfter);
  void DoScrollNext() { TurnPages(1); }
  void DoScrollPrevious() { TurnPages(-1); }
  void TurnPages(int step);
  // A scroll that a dot started pauses the automatic scrolling, as an arrow does.
  void OnScrollStarted(int areaIndex);
  void ShowPageOfArea(int areaIndex);
  void UpdateDots();

  std::vector<engine::Ref<ShopDotButton>> _dots;
  int _index = 0;
  bool _touched = false;
};

}  // namespace moonmill
