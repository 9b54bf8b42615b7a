#pragma once

#include <vector>

#include "engine/particles/Particle.h"
#include "engine/render/Drawable.h"

namespace engine {

// Emits and draws particles, in the world or on a canvas. `Play`, `Stop` and `Pause` reach the systems of
// the descendants too. Being disabled clears it. With no sprite from either source it draws nothing.
class ParticleSystem : public Drawable {
 public:
  ParticleSettings Settings;

  void Fields(Archive& archive) override;
  void Draw(DrawList& list) override;

  // Resumes after a pause; otherwise starts the emission over, unless it is a loop that is still running.
  void Play();
  // Ends the emission. The particles live on.
  void Stop();
  void Pause();

  bool IsEmitting() const { return _emitting && !_paused; }
  const std::vector<Particle>& Particles() const { return _particles; }

 private:
  class Stepper;

  void OnEnable() override;
  void OnDisable() override;

  void PlayAlone();
  void Step(float seconds, Random& random);
  void RunEmission(float seconds, Random& random);
  void Emit(int count, Random& random);

  std::vector<Particle> _particles;
  bool _emitting = false;
  bool _paused = false;
  bool _listed = false;
  float _time = 0;
  // The fraction of a particle that the rate has earned so far.
  float _owed = 0;
};

}  // namespace engine
