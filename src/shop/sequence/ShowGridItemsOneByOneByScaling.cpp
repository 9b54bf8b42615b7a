/*
 * Shows the cached grid items one at a time, from a queue whose front is the item on screen.
 * `ShowNext` grows the front item and then holds it, a click shrinks it, and `PutAway` drops it
 * before the next is shown. The step ends when the queue is empty or the player skips. `_stage`
 * decides which clicks count.
 */
#include "shop/sequence/ShowGridItemsOneByOneByScaling.h"

#include "core/widgets/TransformExtensions.h"
#include "engine/tween/Tweens.h"

namespace moonmill {

void ShowGridItemsOneByOneByScaling::Fields(engine::Archive& archive) {
  archive("SingleGridItemContainer", SingleGridItemContainer);
  archive("AnimationSpeed", AnimationSpeed);
  archive("InEaseAnimation", InEaseAnimation);
  archive("OutEaseAnimation", OutEaseAnimation);
  archive("SkipButton", SkipButton);
  archive("ContinueButton", ContinueButton);
  archive("CacheGridItemsToReveal", CacheGridItemsToReveal);
  archive.Action("OnShowNextClick", &ShowGridItemsOneByOneByScaling::OnShowNextClick);
  archive.Action("OnSkipClick", &ShowGridItemsOneByOneByScaling::OnSkipClick);
}

bool ShowGridItemsOneByOneByScaling::Initialize() {
  // Clears what an unfinished run left behind, and hides the buttons while earlier steps play.
  End();
  // The caching step must stand before this one in the chain, or the list is that of its last run.
  const auto items = CacheGridItemsToReveal->GetRevealGridItems();
  _items.assign(items.begin(), items.end());
  return true;
}

void ShowGridItemsOneByOneByScaling::Begin() {
  for (const auto& item : _items) {
    engine::SceneObject& object = item->Object();
    object.SetParent(SingleGridItemContainer, engine::Keep::LocalPlace);
    RectTransformExtension::SetAnchor(object, AnchorPresets::MiddleCenter);
    // Scale zero, from which `ShowNext` grows the item.
    object.SetScale({});
    object.SetActive(false);
  }
  ShowButtons(true);
}

void ShowGridItemsOneByOneByScaling::Execution() { ShowNext(); }

void ShowGridItemsOneByOneByScaling::End() {
  // Idle makes both click handlers do nothing, so the step cannot be ended again by a late click.
  _stage = Stage::Idle;
  _move.Kill();
  ShowButtons(false);
}

void ShowGridItemsOneByOneByScaling::OnShowNextClick() {
  // A click during a move would start a second tween on the same item and put away one item too
  // many.
  if (_stage != Stage::Holding) return;
  _stage = Stage::Moving;
  _move = engine::ScaleTo(_items.front()->Object(), 0, AnimationSpeed)
              .With(OutEaseAnimation)
              .OnComplete({this, [this] {
                             PutAway();
                             // After the last item this finds the queue empty and ends the step.
                             // Three items therefore take three clicks.
                             ShowNext();
                           }});
}

void ShowGridItemsOneByOneByScaling::OnSkipClick() {
  // Skipping works during a move as well as during a hold.
  if (_stage == Stage::Idle) return;
  while (!_items.empty()) PutAway();
  // `End` kills the running tween, whose completion would otherwise reach for the front of an
  // empty queue.
  EndExecution();
}

void ShowGridItemsOneByOneByScaling::ShowNext() {
  // With no items to show, the step ends as soon as it starts.
  if (_items.empty()) return EndExecution();
  _stage = Stage::Moving;
  engine::SceneObject& object = _items.front()->Object();
  object.SetActive(true);
  _move = engine::ScaleTo(object, 1, AnimationSpeed).With(InEaseAnimation).OnComplete({this, [this] {
                                                                                         _stage =
                                                                                             Stage::Holding;
                                                                                       }});
}

void ShowGridItemsOneByOneByScaling::PutAway() {
  // Leaves the item small and off, so a later step has to switch it on and scale it itself.
  _items.front()->Object().SetScale({});
  _items.front()->Object().SetActive(false);
  _items.pop_front();
}

void ShowGridItemsOneByOneByScaling::ShowButtons(bool shown) {
  if (SkipButton) SkipButton->Object().SetActive(shown);
  if (ContinueButton) ContinueButton->Object().SetActive(shown);
}

}  // namespace moonmill
