#pragma once

#include "engine/Kernel.h"
#include "engine/skeleton/Skeleton.h"

namespace moonmill {

// The narrator with one short text, to be tapped away once there has been time to read it.
class QuickTipsDialog : public engine::Component {
 public:
  engine::Ref<engine::Skeleton> TarrowbySkeleton;
  engine::Ref<engine::SceneObject> TapToContinueLabel;
  engine::Ref<engine::SceneObject> DialogBubble;
  float ReadTime = 0;
  bool CanGoNext = false;
  // Runs when the narrator has left.
  engine::Callback<> Callback;

  void Fields(engine::Archive& archive) override;

  void InitializeQuickTips(engine::Callback<> callback);
  virtual void Tap();

 protected:
  virtual void BubbleAppear();
  virtual void ShowTapToContinue();
  virtual void Dismissed() { Callback(); }
};

}  // namespace moonmill
