/*
 * Hides the overlay at setup, then shows it after a delay and announces it. Items answer that
 * announcement through OnHighlightItem and are moved under the overlay, with their old places
 * recorded. PutEverythingBack restores them on completion or on disable, whichever comes first.
 */
#include "tutorials/stages/TutorialStageWithHighlight.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "tutorials/TutorialsEvents.h"

namespace moonmill {

void TutorialStageWithHighlight::Fields(engine::Archive& archive) {
  TutorialStage::Fields(archive);
  archive("Parent", Parent);
  archive("HighlightDelay", HighlightDelay);
}

void TutorialStageWithHighlight::OnEnable() {
  TutorialStage::OnEnable();
  _whileEnabled.Add(TutorialsEvents::OnHighlightItem, this, &TutorialStageWithHighlight::HighlightItem);
}

void TutorialStageWithHighlight::OnDisable() {
  TutorialStage::OnDisable();
  PutEverythingBack();
}

void TutorialStageWithHighlight::Setup(const TutorialStageModel& model,
                                       const engine::Ref<TutorialTrigger>& trigger) {
  TutorialStage::Setup(model, trigger);
  Parent->SetEnabled(false);
  BeginWhenActive();
}

void TutorialStageWithHighlight::Begin() { StartRoutine(Highlight()); }

engine::Routine TutorialStageWithHighlight::Highlight() {
  co_await engine::RealSeconds(HighlightDelay);
  Parent->SetEnabled(true);
  // Raised after the overlay is on. The model is there because Setup stores it before beginning.
  TutorialsEvents::HighlightTutorialShown(TutorialId, _model->Name);
}

void TutorialStageWithHighlight::HighlightItem(engine::Ref<engine::SceneObject> item, bool translatePos) {
  MoveAboveOverlay(*item, translatePos);
  // Highest sibling index first, which is also the order of putting back: 1, 4, 2 becomes 4, 2, 1.
  std::ranges::stable_sort(_highlightedObjects, std::greater(), &HighlightedItem::SiblingIndex);
  if (!translatePos) return;
  const engine::Vec3 onScreen = engine::Camera::Main()->WorldToScreen(item->WorldPosition());
  // Turns screen pixels into interface units: at a scale factor of 1.5, 300 pixels become 200
  // units.
  item->SetPosition(onScreen.XY() / engine::Canvas::ScaleFactor());
}

void TutorialStageWithHighlight::MoveAboveOverlay(engine::SceneObject& item, bool translatePos) {
  // An item already under the overlay isn't recorded again, or its place to return to would be the
  // overlay itself.
  if (item.Parent() != &Parent->Object())
    _highlightedObjects.push_back(HighlightedItem::Of(item, translatePos));
  item.SetParent(Parent->Object());
  item.SetAsLastSibling();
}

void TutorialStageWithHighlight::HandleStageCompletion() {
  TutorialStage::HandleStageCompletion();
  PutEverythingBack();
}

void TutorialStageWithHighlight::PutEverythingBack() {
  // Empties the list before the loop, so the call from OnDisable after a completion finds nothing
  // left to move.
  for (const HighlightedItem& lifted : std::exchange(_highlightedObjects, {}))
    lifted.PutBack(lifted.TranslatePosition);
  if (Parent) Parent->SetEnabled(false);
}

}  // namespace moonmill
