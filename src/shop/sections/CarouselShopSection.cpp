#include "shop/sections/CarouselShopSection.h"

namespace moonmill {

void CarouselShopSection::Fields(engine::Archive& archive) {
  ShopSection::Fields(archive);
  archive("AutoScroll", AutoScroll);
  archive("AutoScrollSecondsStill", AutoScrollSecondsStill);
  archive("AutoScrollSecondsToResume", AutoScrollSecondsToResume);
  archive("DotNavigationButtonPrefab", DotNavigationButtonPrefab);
  archive("DotNavigationButtonLayout", DotNavigationButtonLayout);
  archive("ScrollableArea", ScrollableArea);
  archive.Action("ScrollNext", &CarouselShopSection::ScrollNext);
  archive.Action("ScrollPrevious", &CarouselShopSection::ScrollPrevious);
}

void CarouselShopSection::Initialize(const ShopSectionModel& sectionModel, engine::Ref<ObjectPool> pool) {
  ShopSection::Initialize(sectionModel, pool);
  InstantiateItems(&ScrollableArea->Object());
  ScrollableArea->OnScrollStart.Add(this, &CarouselShopSection::OnScrollStarted);
  // A scroll asked for while another runs is dropped: the dots follow the page that the strip ends on.
  ScrollableArea->OnScrollComplete.Add(this, &CarouselShopSection::ShowPageOfArea);
  if (!DotNavigationButtonPrefab) return;
  for (int page = 0; page < ScrollableArea->Object().ChildCount(); ++page) {
    const auto dot = engine::Instantiate(DotNavigationButtonPrefab, &DotNavigationButtonLayout->Object());
    dot->Name = "Dot" + std::to_string(page + 1);
    _dots.push_back(dot->Get<ShopDotButton>());
    _dots.back()->ScrollableArea = ScrollableArea;
    _dots.back()->AreaIndex = page + 1;
  }
  DotNavigationButtonLayout->Rebuild();
  UpdateDots();
}

void CarouselShopSection::ScrollNext() {
  RestartAutoScroll(AutoScrollSecondsToResume);
  DoScrollNext();
}

void CarouselShopSection::ScrollPrevious() {
  RestartAutoScroll(AutoScrollSecondsToResume);
  DoScrollPrevious();
}

void CarouselShopSection::RestartAutoScroll(float firstAfter) {
  if (!AutoScroll) return;
  CancelCalls(&CarouselShopSection::DoScrollNext);
  CallEvery(firstAfter, AutoScrollSecondsStill, &CarouselShopSection::DoScrollNext);
}

void CarouselShopSection::TurnPages(int step) {
  const int pages = ScrollableArea->Object().ChildCount();
  if (pages == 0) return;
  _index = (_index + step + pages) % pages;
  UpdateDots();
  ScrollableArea->ScrollToArea(_index + 1);
}

void CarouselShopSection::OnScrollStarted(int areaIndex) {
  if (areaIndex - 1 == _index) return;
  RestartAutoScroll(AutoScrollSecondsToResume);
  ShowPageOfArea(areaIndex);
}

void CarouselShopSection::ShowPageOfArea(int areaIndex) {
  _index = areaIndex - 1;
  UpdateDots();
}

void CarouselShopSection::UpdateDots() {
  for (const auto& dot : _dots) dot->SetInactiveDot();
  if (_index >= 0 && _index < std::ssize(_dots)) _dots[_index]->SetActiveDot();
}

}  // namespace moonmill
