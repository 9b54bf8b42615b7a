#pragma once

#include "engine/ui/Button.h"
#include "shop/boxes/LootboxGridItem.h"
#include "shop/reveal/GlimmetRevealEntryModel.h"

namespace moonmill {

// The plain reveal, and the base of the boxes: shows one entry on a skeleton until the player taps it away.
class LootboxSpineAnimation : public engine::Component {
 public:
  engine::Ref<engine::Skeleton> LootboxAnimation;
  // Covers the screen.
  engine::Ref<engine::Button> TapButton;
  engine::Ref<LootboxGridItem> GridItem;
  // Seconds before a tap is accepted.
  float TapToContinueTimer = 0.5f;
  engine::Ref<engine::Label> TapToContinue;

  void Fields(engine::Archive& archive) override;

  // `onComplete` runs once, at the last tap.
  void RunAniamtion(std::shared_ptr<const GlimmetRevealEntryModel> entry, engine::Callback<> onComplete);
  // Puts everything away without calling back.
  void Abort();

 protected:
  // Only ever called for an accepted tap.
  virtual void ScreenTaped();
  virtual void Appear();
  virtual void ReadyToTap();
  virtual void AnimationEventHandler(const std::string& /*eventName*/) {}
  // Leaves the box ready for its next entry. An override calls this one last.
  virtual void OnComplete();

  const GlimmetRevealEntryModel& Entry() const { return *_revealEntryModel; }
  void PutEntryOnGridItem();
  void PlayThenLoop(const std::string& once, const std::string& loop);
  void ReadyAfter(float seconds);

 private:
  void AcceptTap();
  void RefuseTaps();

  std::shared_ptr<const GlimmetRevealEntryModel> _revealEntryModel;
  bool _readyToTap = false;
  engine::Callback<> _onComplete;
  engine::Tween _tapToContinueTween;
};

}  // namespace moonmill
