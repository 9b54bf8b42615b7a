#pragma once

#include "engine/math/Random.h"
#include "engine/particles/ParticleSettings.h"

namespace engine {

// What a particle was born with. Its looks follow from that and its age, so a frame that is not drawn
// does no more than age it.
struct Particle {
  float Age = 0;
  float Lifetime = 0;
  Vec2 Start;
  Vec2 Velocity;
  // Where the emitter was in the world.
  Vec2 Origin;
  float Size = 0;
  float Rotation = 0;
  float Spin = 0;
  // Picks the sprite and the colour.
  uint32_t Lot = 0;

  static Particle Born(const ParticleSettings& settings, Random& random);

  Vec2 PositionNow(const ParticleSettings& settings) const;
  float SizeNow(const ParticleSettings& settings) const;
  Color ColorNow(const ParticleSettings& settings) const;
  const Sprite& Picture(const ParticleSettings& settings) const;
};

}  // namespace engine
