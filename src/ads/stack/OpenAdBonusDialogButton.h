#pragma once

#include "core/startup/ILoadable.h"
#include "core/widgets/TimerLabel.h"
#include "engine/ui/CanvasGroup.h"

namespace moonmill {

// The ad bonus's button on the factory screen. The end of its countdown is what ends the bonus, so
// `BonusTimer` must stay active.
class OpenAdBonusDialogButton : public ILoadable {
 public:
  static inline engine::Event<> OnBonusTimerEnded;

  engine::Ref<TimerLabel> BonusTimer;
  engine::Ref<engine::CanvasGroup> ContentCanvasGroup;
  engine::Ref<engine::SceneObject> IdleContent;
  engine::Ref<engine::SceneObject> MaxedContent;
  // The fade's delay and duration, in seconds.
  float TweenDelay = 0.3f;
  float TweenSpeed = 1.1f;

  void Fields(engine::Archive& archive) override;
  void StartLoading() override;
  void ButtonBehavior();

 private:
  void Refresh();
  void StartCountdown();
  void CountdownEnded();
  void FadeIn();
};

}  // namespace moonmill
