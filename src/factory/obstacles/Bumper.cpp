/*
 * Pushes a colliding body along the reversed contact normal, then plays the hit animation and
 * particles.
 */
#include "factory/obstacles/Bumper.h"

#include "engine/physics/Collider.h"

namespace moonmill {

void Bumper::OnCollisionEnter(const engine::Collision& collision) {
  if (const auto body = collision.Other->AttachedBody()) body->AddImpulse(-collision.Normal * Force);
  Anim->Play("BumperHit");
  Particle->Play();
}

}  // namespace moonmill
