#pragma once

#include "core/startup/ILoadable.h"
#include "engine/skeleton/Skeleton.h"
#include "shell/widgets/ParticleTweenLife.h"

namespace moonmill {

// Wick, the lantern moth: asleep without a bonus, lit with one, blazing with a full stack.
class AdBonusAnimation : public ILoadable {
 public:
  enum class AnimationState { NONE, OUTOFSCENE, DISABLE, IDLE, MAXED };

  engine::Ref<engine::Skeleton> Animation;
  std::vector<engine::Ref<ParticleTweenLife>> ParticlesForActiveBonus;
  std::vector<engine::Ref<ParticleTweenLife>> ParticlesForInactiveBonus;

  void Fields(engine::Archive& archive) override;
  void StartLoading() override;

 private:
  static AnimationState Evaluate();
  static void FadeParticles(const std::vector<engine::Ref<ParticleTweenLife>>& particles, bool fadeIn);
  void Refresh();

  AnimationState _currentAnimationState = AnimationState::NONE;
};

}  // namespace moonmill
