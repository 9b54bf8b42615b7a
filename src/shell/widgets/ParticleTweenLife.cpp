/*
 * Moves the particle system's start lifetime to one of two configured values over a set time.
 * Without a particle system a call does nothing.
 */
#include "shell/widgets/ParticleTweenLife.h"

#include "engine/tween/Tweens.h"

namespace moonmill {

void ParticleTweenLife::Fields(engine::Archive& archive) {
  archive("TweenInValue", TweenInValue);
  archive("TweenOutValue", TweenOutValue);
  archive("TweenInDuration", TweenInDuration);
  archive("TweenOutDuration", TweenOutDuration);
  archive.Action("TweenIn", &ParticleTweenLife::TweenIn);
  archive.Action("TweenOut", &ParticleTweenLife::TweenOut);
}

void ParticleTweenLife::TweenLifetime(float lifetime, float seconds) {
  if (!_particles) return;
  // Completed before the current lifetime is read below, so the new change starts from the earlier
  // one's end value.
  _tween.Complete();
  _tween = engine::TweenValue(
      _particles, _particles->Settings.StartLifetime, lifetime, seconds,
      [particles = _particles](float value) { particles->Settings.StartLifetime = value; });
}

}  // namespace moonmill
