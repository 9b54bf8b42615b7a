/*
 * Shows all cached grid items together in a layout group, growing them through a tween sequence.
 * `Begin` places the items at scale zero, `Execution` builds the sequence, and its completion ends
 * the step.
 */
#include "shop/sequence/ShowGridItemsSummary.h"

#include "engine/tween/Tweens.h"

namespace moonmill {

void ShowGridItemsSummary::Fields(engine::Archive& archive) {
  archive("SummaryGridLayoutGroup", SummaryGridLayoutGroup);
  archive("SkipButton", SkipButton);
  archive("SingleItemScaleAnimationTime", SingleItemScaleAnimationTime);
  archive("AnimationDelayBetweenItems", AnimationDelayBetweenItems);
  archive("SingleItemEaseAnimation", SingleItemEaseAnimation);
  archive("CacheGridItemsToReveal", CacheGridItemsToReveal);
  archive.Action("OnSkipClick", &ShowGridItemsSummary::OnSkipClick);
}

bool ShowGridItemsSummary::Initialize() {
  // Stops a sequence left from an earlier run, which could otherwise end this run's step.
  _sequence.Kill();
  // Filled by the caching step's `Initialize`, so that step must come earlier in the chain.
  _items = CacheGridItemsToReveal->GetRevealGridItems();
  ShowSkipButton(false);
  return true;
}

void ShowGridItemsSummary::Begin() {
  for (const auto& item : _items) {
    item->Object().SetParent(SummaryGridLayoutGroup->Object(), engine::Keep::LocalPlace);
    item->Object().SetScale({});
    // An earlier step may have switched the item off.
    item->Object().SetActive(true);
  }
  // Runs once all items are in the group, so they have their places before they grow.
  SummaryGridLayoutGroup->Rebuild();
  ShowSkipButton(true);
}

void ShowGridItemsSummary::Execution() {
  engine::Sequence sequence(this);
  sequence.Wait(AnimationDelayBetweenItems);
  for (const auto& item : _items) {
    sequence.Then(
        engine::ScaleTo(item->Object(), 1, SingleItemScaleAnimationTime).With(SingleItemEaseAnimation));
  }
  // Kept so that `Initialize` can kill it.
  _sequence = sequence.OnComplete({this, [this] { EndExecution(); }});
}

void ShowGridItemsSummary::ShowSkipButton(bool shown) {
  if (SkipButton) SkipButton->Object().SetActive(shown);
}

}  // namespace moonmill
