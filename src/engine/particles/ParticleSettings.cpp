/*
 * Lists the fields of a burst and of the settings to an `Archive`, each under a fixed name. A
 * member that is not listed here never reaches the archive.
 */
#include "engine/particles/ParticleSettings.h"

namespace engine {

void ParticleBurst::Fields(Archive& archive) {
  archive("Time", Time);
  archive("Count", Count);
}

// `ParticleSystem::Fields` hands on its own archive, so these names stand beside those of
// `Drawable` and must not clash with them.
void ParticleSettings::Fields(Archive& archive) {
  archive("PlayOnEnable", PlayOnEnable);
  archive("Loop", Loop);
  archive("Prewarm", Prewarm);
  archive("Duration", Duration);
  archive("Rate", Rate);
  archive("Bursts", Bursts);
  archive("MaxParticles", MaxParticles);
  archive("Shape", Shape);
  archive("Area", Area);
  archive("WorldSpace", WorldSpace);
  archive("StartLifetime", StartLifetime);
  archive("LifetimeVariation", LifetimeVariation);
  archive("Speed", Speed);
  archive("Direction", Direction);
  archive("Outward", Outward);
  archive("Gravity", Gravity);
  archive("Drag", Drag);
  archive("Size", Size);
  archive("Rotation", Rotation);
  archive("Spin", Spin);
  archive("Sprites", Sprites);
  archive("Colors", Colors);
  archive("SizeOverLife", SizeOverLife);
  archive("AlphaOverLife", AlphaOverLife);
  archive("ColorOverLife", ColorOverLife);
}

}  // namespace engine
