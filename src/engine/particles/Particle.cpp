/*
 * Draws what a particle is born with and works out its looks at a given age directly, without
 * stepping through the frames between. `Born` spends the random stream, while the other methods
 * draw nothing and give the same answer each time for the same age and settings. They read the
 * settings afresh, so a change there also shows on living particles.
 */
#include "engine/particles/Particle.h"

namespace engine {
namespace {

Vec2 Heading(float degrees) { return {std::cos(ToRadians(degrees)), std::sin(ToRadians(degrees))}; }

// Shapes span 1 from side to side around the centre, hence the halving; `Born` stretches them by
// `Area`, which is therefore a full size and not a radius.
Vec2 PointOfShape(EmitterShape shape, Random& random) {
  switch (shape) {
    case EmitterShape::Disc:
      return random.InsideUnitCircle() / 2;
    case EmitterShape::Ring:
      return Heading(random.Range(0.0f, 360.0f)) / 2;
    case EmitterShape::Box:
      break;
  }
  return {random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f)};
}

template <class T>
T OverLife(const std::vector<T>& keys, float fraction, T unchanged) {
  if (keys.empty()) return unchanged;
  // Keys 0, 1, 0 at a fraction of 0.25 give place 0.5, halfway between the first two, so 0.5. At a
  // fraction of 1 the place is the last key, and the `std::min` below keeps its neighbour inside
  // the list.
  const float place = Clamp01(fraction) * static_cast<float>(keys.size() - 1);
  const auto before = static_cast<size_t>(place);
  return Lerp(keys[before], keys[std::min(before + 1, keys.size() - 1)], place - static_cast<float>(before));
}

}  // namespace

Particle Particle::Born(const ParticleSettings& settings, Random& random) {
  const auto draw = [&](FloatRange range) { return random.Range(range.Low, range.High); };
  Particle particle;
  particle.Lifetime = settings.StartLifetime * (1 - random.Range(0.0f, settings.LifetimeVariation));
  particle.Start = PointOfShape(settings.Shape, random) * settings.Area;
  // A particle born exactly at the centre has no outward way and falls back on `Direction`.
  const bool outward = settings.Outward && particle.Start != Vec2{};
  const Vec2 heading = outward ? particle.Start.Normalized() : Heading(draw(settings.Direction));
  particle.Velocity = heading * draw(settings.Speed);
  particle.Size = draw(settings.Size);
  particle.Rotation = draw(settings.Rotation);
  particle.Spin = draw(settings.Spin);
  particle.Lot = static_cast<uint32_t>(random.Bits());
  return particle;
}

Vec2 Particle::PositionNow(const ParticleSettings& settings) const {
  const float drag = settings.Drag;
  // The formula with drag divides by it, so none at all needs its own case.
  if (drag <= 0) return Start + Velocity * Age + settings.Gravity * (Age * Age / 2);
  // The distance covered per unit of starting speed, (1 - e^(-drag * age)) / drag. `expm1` stays
  // accurate where drag times age is tiny.
  const float coasted = -std::expm1(-drag * Age) / drag;
  return Start + Velocity * coasted + settings.Gravity * ((Age - coasted) / drag);
}

float Particle::SizeNow(const ParticleSettings& settings) const {
  return Size * OverLife(settings.SizeOverLife, Age / Lifetime, 1.0f);
}

Color Particle::ColorNow(const ParticleSettings& settings) const {
  Color color = OverLife(settings.ColorOverLife, Age / Lifetime, Color{});
  // Uses the upper half of `Lot`, while `Picture` takes the remainder of the whole, so that colour
  // and sprite do not go in step.
  if (!settings.Colors.empty()) color = color * settings.Colors[(Lot >> 16) % settings.Colors.size()];
  color.A *= OverLife(settings.AlphaOverLife, Age / Lifetime, 1.0f);
  return color;
}

const Sprite& Particle::Picture(const ParticleSettings& settings) const {
  static const Sprite none;
  return settings.Sprites.empty() ? none : settings.Sprites[Lot % settings.Sprites.size()];
}

}  // namespace engine
