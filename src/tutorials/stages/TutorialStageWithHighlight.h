#pragma once

#include "engine/ui/Image.h"
#include "tutorials/highlights/HighlightedItem.h"
#include "tutorials/stages/TutorialStage.h"

namespace moonmill {

// Darkens the screen after a delay and lifts the objects that answer above the dark. They go back when the
// stage completes or, failing that, when its panel leaves.
class TutorialStageWithHighlight : public TutorialStage {
 public:
  // The overlay, and the parent of whatever is lifted.
  engine::Ref<engine::Image> Parent;
  // Real seconds.
  float HighlightDelay = 0;

  void Fields(engine::Archive& archive) override;

  void Setup(const TutorialStageModel& model, const engine::Ref<TutorialTrigger>& trigger) override;
  void HandleStageCompletion() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Begin() override;

  virtual engine::Routine Highlight();
  virtual void HighlightItem(engine::Ref<engine::SceneObject> item, bool translatePos);
  // Records the item and makes it the overlay's topmost child, in the same place of the world.
  void MoveAboveOverlay(engine::SceneObject& item, bool translatePos);
  virtual void PutEverythingBack();

 private:
  std::vector<HighlightedItem> _highlightedObjects;
};

}  // namespace moonmill
