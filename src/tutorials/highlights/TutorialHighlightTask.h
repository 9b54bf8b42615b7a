#pragma once

#include "engine/tween/Animator.h"
#include "tutorials/highlights/TutorialHighlightItem.h"

namespace moonmill {

// Lifts a task cell, at rest and behind whatever else is lifted.
class TutorialHighlightTask : public TutorialHighlightItem {
 public:
  engine::Ref<engine::Animator> TaskAnim;

  void Fields(engine::Archive& archive) override {
    TutorialHighlightItem::Fields(archive);
    archive("TaskAnim", TaskAnim);
  }

  void Lift() override {
    if (TaskAnim) TaskAnim->Stop();
    Object().SetScale(engine::Vec3::All(1));
    TutorialHighlightItem::Lift();
    Object().SetAsFirstSibling();
  }
};

}  // namespace moonmill
