#pragma once

#include "engine/Kernel.h"
#include "engine/particles/ParticleSystem.h"

namespace moonmill {

// On a machine's Pockle: scrolls the view to it and pops it in.
class PockleUnlockAnimation : public engine::Component {
 public:
  engine::Ref<engine::ParticleSystem> Particle;

  void Fields(engine::Archive& archive) override { archive("Particle", Particle); }

  void Animate(bool skipAnimation);
  // Runs at the end of the next show.
  void OnComplete(engine::Callback<> action) { _onComplete = std::move(action); }

 private:
  void PopIn();
  void Complete() { std::exchange(_onComplete, {})(); }

  engine::Callback<> _onComplete;
};

}  // namespace moonmill
