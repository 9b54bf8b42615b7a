#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/serial/Archive.h"

namespace engine {

// Each particle draws its own value from the range. Written [low, high], or as one number.
struct FloatRange {
  float Low = 0, High = 0;
};

template <>
struct Codec<FloatRange> {
  static void Read(Reader& reader, const Value& value, FloatRange& field) {
    Vec2 ends;
    Codec<Vec2>::Read(reader, value, ends);
    field = {ends.X, ends.Y};
  }
  static Value Write(const WriteOptions& options, FloatRange field) {
    return Codec<Vec2>::Write(options, {field.Low, field.High});
  }
};

enum class EmitterShape { Box, Disc, Ring };

struct ParticleBurst {
  float Time = 0;
  int Count = 0;

  void Fields(Archive& archive);
};

// Lengths are the object's local units, angles are degrees counter-clockwise from +x, times are seconds.
// An over-life list holds evenly spaced keys from birth to death, which multiply the particle's own value.
struct ParticleSettings {
  bool PlayOnEnable = true;
  bool Loop = false;
  // A looping system starts as if it had long been running.
  bool Prewarm = false;
  float Duration = 1;
  float Rate = 0;
  std::vector<ParticleBurst> Bursts;
  int MaxParticles = 200;

  EmitterShape Shape = EmitterShape::Box;
  Vec2 Area;
  // Particles stay where they were born when the emitter moves on.
  bool WorldSpace = false;

  // Nothing is born while this is 0.
  float StartLifetime = 1;
  // Each life is shortened by up to this fraction.
  float LifetimeVariation = 0;
  FloatRange Speed;
  FloatRange Direction{0, 360};
  // Flies away from the emitter's centre instead of along `Direction`.
  bool Outward = false;
  Vec2 Gravity;
  // Speed falls by a factor of e in 1 / Drag seconds.
  float Drag = 0;
  // The width; the height follows the sprite's shape.
  FloatRange Size{1, 1};
  FloatRange Rotation;
  FloatRange Spin;

  // Each particle takes one of each at random. A material's sprite comes before these.
  std::vector<Sprite> Sprites;
  std::vector<Color> Colors;
  std::vector<float> SizeOverLife;
  std::vector<float> AlphaOverLife;
  std::vector<Color> ColorOverLife;

  void Fields(Archive& archive);
};

}  // namespace engine
