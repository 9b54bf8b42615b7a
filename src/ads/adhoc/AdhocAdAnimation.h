#pragma once

#include "core/startup/Singleton.h"
#include "core/widgets/TimerLabel.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Button.h"

namespace moonmill {

// The pedlar, who is seen only on the factory screen and only with an offer of points.
class AdhocAdAnimation : public Singleton<AdhocAdAnimation> {
 public:
  engine::Ref<engine::Button> SpiderButton;
  engine::Ref<TimerLabel> SpiderTimer;
  engine::Ref<engine::Skeleton> SpiderAnimationPoints;
  engine::Ref<engine::SceneObject> SpiderPointsAnimationParticles;
  engine::Ref<engine::SceneObject> SpiderPointsAnimationContainer;
  // Where the reward flies from.
  engine::Ref<engine::SceneObject> SpiderPointsAnimationResourceOrigin;
  // Optional: the offer's price tag, shown while it can be tapped.
  engine::Ref<engine::SceneObject> Tag;
  float AppearDelay = 0;

  void Fields(engine::Archive& archive) override;

 private:
  void OnEnable() override;
  void OnDisable() override;

  void Enter();
  void AppearAnimation();
  void HandleEvent(const std::string& name);
  void Exit(bool watchedAd);
  void SetTappable(bool tappable);
  void UpdateVisibility();

  bool _isSpiderAnimationOn = false;
};

}  // namespace moonmill
