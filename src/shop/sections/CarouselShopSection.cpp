/*
 * Turns the pages of a strip of cards, by arrow, dot or timer, and keeps a row of dots in step.
 * _index counts pages from 0 while the scrollable area counts them from 1, so values passed
 * between the two shift by one. TurnPages sets the index and then asks for the scroll; the area's
 * start and complete events report back and correct the index if another page was reached.
 * OnUpdate stops the timer when a touch begins and restarts it when the touch ends.
 */
#include "shop/sections/CarouselShopSection.h"

#include "engine/input/Input.h"
#include "engine/ui/Raycast.h"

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
  // The cards must be in place before the dots are made, as the loop below makes one for each
  // child of the area.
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
  // Restarting the timer keeps an automatic turn from following right behind the player's own.
  RestartAutoScroll(AutoScrollSecondsToResume);
  DoScrollNext();
}

void CarouselShopSection::ScrollPrevious() {
  RestartAutoScroll(AutoScrollSecondsToResume);
  DoScrollPrevious();
}

void CarouselShopSection::OnDisable() {
  CancelCalls(&CarouselShopSection::DoScrollNext);
  _touched = false;
}

void CarouselShopSection::OnUpdate() {
  // Goes on only in the frame where a touch begins or ends; otherwise the timer would be restarted
  // in each frame and never fire.
  if (_touched == TouchedNow()) return;
  _touched = !_touched;
  ScrollableArea->Hold(_touched);
  if (_touched) {
    CancelCalls(&CarouselShopSection::DoScrollNext);
  } else {
    RestartAutoScroll(AutoScrollSecondsToResume);
  }
}

// From the frame a finger lands on it, whatever lies in front of the cards then, until it lifts.
bool CarouselShopSection::TouchedNow() const {
  if (!engine::Input::PointerHeld()) return false;
  // After the first frame of a press the earlier answer stands, so a finger that slides in from
  // elsewhere does not count.
  if (!engine::Input::PointerWentDown()) return _touched;
  const auto hits = engine::RaycastUi(engine::Input::PointerPosition());
  return !hits.empty() && hits.front()->IsWithin(Object());
}

void CarouselShopSection::RestartAutoScroll(float firstAfter) {
  if (!AutoScroll) return;
  // Cancelled first, so that two repeating calls do not run side by side.
  CancelCalls(&CarouselShopSection::DoScrollNext);
  CallEvery(firstAfter, AutoScrollSecondsStill, &CarouselShopSection::DoScrollNext);
}

void CarouselShopSection::TurnPages(int step) {
  const int pages = ScrollableArea->Object().ChildCount();
  if (pages == 0) return;
  // Adding the page count keeps the remainder from going negative: with 4 pages, a step back from
  // 0 gives (0 - 1 + 4) % 4 = 3, and a step on from 3 gives 8 % 4 = 0.
  _index = (_index + step + pages) % pages;
  UpdateDots();
  ScrollableArea->ScrollToArea(_index + 1);
}

void CarouselShopSection::OnScrollStarted(int areaIndex) {
  // A scroll started by TurnPages already matches the index and stops here, so automatic turns
  // keep their own interval. A dot's scroll to another page goes on to restart the timer.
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
  // An area index of 0 gives -1 here, and without a dot prefab the list is empty; in both cases no
  // dot is lit.
  if (_index >= 0 && _index < std::ssize(_dots)) _dots[_index]->SetActiveDot();
}

}  // namespace moonmill
