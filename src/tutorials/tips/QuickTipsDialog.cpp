/*
 * Runs the tip as a chain in which each step starts the next: the narrator appears, the bubble
 * grows, ReadTime passes, and the label grows in. CanGoNext turns true only at the end of that
 * chain, and until then taps do nothing. An accepted tap plays the way out, whose end calls
 * Dismissed.
 */
#include "tutorials/tips/QuickTipsDialog.h"

#include "engine/tween/Tweens.h"

namespace moonmill {

void QuickTipsDialog::Fields(engine::Archive& archive) {
  archive("TarrowbySkeleton", TarrowbySkeleton);
  archive("TapToContinueLabel", TapToContinueLabel);
  archive("DialogBubble", DialogBubble);
  archive("ReadTime", ReadTime);
  archive.Action("Tap", &QuickTipsDialog::Tap);
}

void QuickTipsDialog::InitializeQuickTips(engine::Callback<> callback) {
  Callback = std::move(callback);
  CanGoNext = false;
  DialogBubble->SetScale({});
  TapToContinueLabel->SetScale({});
  TarrowbySkeleton->SetAnimation("appear", false, {this, &QuickTipsDialog::BubbleAppear});
  TarrowbySkeleton->QueueAnimation("idle", true);
}

void QuickTipsDialog::BubbleAppear() {
  engine::ScaleTo(DialogBubble, 1, 0.25f)
      .With(engine::Ease::OutBack)
      .OnComplete({this, &QuickTipsDialog::ShowTapToContinue});
}

void QuickTipsDialog::ShowTapToContinue() {
  CallAfter(ReadTime, [this] {
    engine::ScaleTo(TapToContinueLabel, 1, 0.3f);
    CanGoNext = true;
  });
}

void QuickTipsDialog::Tap() {
  // Taking the flag back makes a second tap during the exit do nothing, so the exit is not
  // restarted.
  if (!std::exchange(CanGoNext, false)) return;
  engine::ScaleTo(DialogBubble, 0, 0.25f).With(engine::Ease::InBack);
  TarrowbySkeleton->SetAnimation("disappear", false, {this, &QuickTipsDialog::Dismissed});
}

}  // namespace moonmill
