/*
 * Declares a collision listener that takes its strength and its two effects from the archive and
 * answers each contact in OnCollisionEnter.
 */
#pragma once

#include "engine/Kernel.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Contacts.h"
#include "engine/tween/Animator.h"

namespace moonmill {

// Kicks away whatever falls on it.
class Bumper : public engine::Component, public engine::CollisionListener {
 public:
  // Scales the impulse; at 0 a hit still plays the effects but adds no push.
  float Force = 0;
  engine::Ref<engine::Animator> Anim;
  engine::Ref<engine::ParticleSystem> Particle;

  void Fields(engine::Archive& archive) override {
    archive("Force", Force);
    archive("Anim", Anim);
    archive("Particle", Particle);
  }

  void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace moonmill
