/*
 * Runs the emission of particles and draws the living ones. Playing a system enters it in the list
 * of the shared `Stepper`, which steps it in each particle phase until it neither emits nor holds
 * particles. A step ages the particles, removes the dead and then walks through the emission
 * cycle, where bursts and the rate decide how many are born. `Draw` changes no particle and only
 * reads what the last step left.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Engine.h"
#include "engine/time/Time.h"

namespace engine {

// Steps the systems that have work. It has its own chance, so that a new effect changes no game's course.
class ParticleSystem::Stepper : public System {
 public:
  Random Chance{Engine::Options().Seed};
  std::vector<Ref<ParticleSystem>> Systems;

  void Run(Phase phase) override {
    if (phase != Phase::Particles) return;
    std::erase_if(Systems, [this](const Ref<ParticleSystem>& system) {
      if (!system) return true;
      if (!system->_paused) system->Step(Time::Delta(), Chance);
      // `_listed` mirrors membership in `Systems`, so `PlayAlone` can tell without a search
      // whether to add the system.
      system->_listed = system->_emitting || !system->_particles.empty();
      return !system->_listed;
    });
  }
};

void ParticleSystem::Fields(Archive& archive) {
  Drawable::Fields(archive);
  Settings.Fields(archive);
  archive.Action("Play", &ParticleSystem::Play);
  archive.Action("Stop", &ParticleSystem::Stop);
}

void ParticleSystem::Play() {
  for (const Ref<ParticleSystem>& system : Object().GetAllInChildren<ParticleSystem>()) system->PlayAlone();
}

void ParticleSystem::Stop() {
  for (const Ref<ParticleSystem>& system : Object().GetAllInChildren<ParticleSystem>()) {
    // Clears the pause too, or the particles that are left would hang frozen.
    system->_emitting = system->_paused = false;
  }
}

void ParticleSystem::Pause() {
  for (const Ref<ParticleSystem>& system : Object().GetAllInChildren<ParticleSystem>()) {
    // An idle system is not marked, since its next `Play` would then just lift the pause and start
    // nothing.
    system->_paused = system->_emitting || !system->_particles.empty();
  }
}

void ParticleSystem::OnEnable() {
  if (Settings.PlayOnEnable) PlayAlone();
}

void ParticleSystem::OnDisable() {
  // `_listed` stays as it is: the stepper still holds the system until its next run, and enabling
  // it before then must not enter it twice.
  _emitting = _paused = false;
  _particles.clear();
}

void ParticleSystem::PlayAlone() {
  // Lifting a pause ends the call here, which leaves the time and the particles where they were.
  if (!ActiveAndEnabled() || std::exchange(_paused, false) || (_emitting && Settings.Loop)) return;
  _emitting = true;
  _time = _owed = 0;
  Stepper& stepper = SystemOf<Stepper>();
  if (!std::exchange(_listed, true)) stepper.Systems.emplace_back(this);
  if (!Settings.Loop || !Settings.Prewarm) return;
  constexpr int PrewarmSteps = 30;
  // The steps add up to one full `StartLifetime`: 3 seconds make 30 steps of 0.1.
  for (int step = 0; step < PrewarmSteps; ++step) Step(Settings.StartLifetime / PrewarmSteps, stepper.Chance);
}

void ParticleSystem::Step(float seconds, Random& random) {
  // Ageing comes before emission, so newborns start at an age of 0.
  for (Particle& particle : _particles) particle.Age += seconds;
  std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });

  constexpr float ShortestCycle = 0.01f;
  // A cycle of no length would never use up `seconds` and the loop below would not end.
  const float duration = std::max(Settings.Duration, ShortestCycle);
  // Splits the step at the ends of cycles. With a duration of 1, a time of 0.9 and a step of 0.25,
  // it emits for 0.1, starts over and, if looping, emits for the other 0.15.
  while (_emitting && seconds > 0) {
    const float leftInCycle = std::max(duration - _time, 0.0f);
    RunEmission(std::min(seconds, leftInCycle), random);
    if (seconds < leftInCycle) break;
    seconds -= leftInCycle;
    _time = 0;
    _emitting = Settings.Loop;
  }
}

void ParticleSystem::RunEmission(float seconds, Random& random) {
  for (const ParticleBurst& burst : Settings.Bursts) {
    // The start counts and the end does not, so a burst on the border of two steps fires once.
    if (burst.Time >= _time && burst.Time < _time + seconds) Emit(burst.Count, random);
  }
  _time += seconds;
  _owed += Settings.Rate * seconds;
  const int due = ToInt32(_owed);
  // Carries the remainder on: a rate of 30 over 0.05 seconds earns 1.5, so one is born and 0.5
  // waits.
  _owed -= static_cast<float>(due);
  Emit(due, random);
}

void ParticleSystem::Emit(int count, Random& random) {
  if (Settings.StartLifetime <= 0) return;
  // Births beyond the limit are lost, not put off, as `_owed` has already been reduced.
  for (int i = 0; i < count && std::ssize(_particles) < Settings.MaxParticles; ++i) {
    Particle particle = Particle::Born(Settings, random);
    particle.Origin = Object().ToWorld().Origin;
    // A `LifetimeVariation` of 1 can draw a life of 0, by which the over-life lists would divide.
    if (particle.Lifetime > 0) _particles.push_back(particle);
  }
}

void ParticleSystem::Draw(DrawList& list) {
  Affine emitter = list.LocalToWorld();
  for (const Particle& particle : _particles) {
    const Sprite& sprite = Material && Material->Sprite ? Material->Sprite : particle.Picture(Settings);
    if (!sprite) continue;
    // Swaps the origin alone; the emitter's present turn and scale still act on particles born
    // earlier.
    if (Settings.WorldSpace) emitter.Origin = particle.Origin;
    const float degrees = particle.Rotation + particle.Spin * particle.Age;
    list.SetTransform(emitter * Affine::From(particle.PositionNow(Settings), degrees, {1, 1}), list.Depth());
    // Scales both sides by one factor: a 64 by 32 sprite at a size of 2 is drawn 2 by 1.
    const Vec2 size = sprite.Size() * (particle.SizeNow(Settings) / sprite.Size().X);
    list.AddSprite(sprite, sprite.AroundPivot(size), particle.ColorNow(Settings) * Color);
  }
}

}  // namespace engine
