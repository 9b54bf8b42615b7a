/*
 * Creates a machine's pieces at the spawn point and later launches them. Spawn leaves a piece
 * kinematic, so it rests until PushDropIntoBottle frees it and sets its velocity; on leaving the
 * trigger it moves to the bottle's layer. InitializePipe has to come first, because both methods
 * read the model.
 */
#include "factory/machines/Pipe.h"

#include "engine/math/Random.h"
#include "engine/physics/Body.h"
#include "factory/generators/GlimmetGeneratorManager.h"
#include "factory/machines/DropPool.h"
#include "workers/skills/ManagersSkillsManager.h"
#include "workers/skills/SpeedupSkill.h"

namespace moonmill {

namespace {

// Null when there is no manager, no active skill, or a skill of another kind, so callers can test
// the result directly.
std::shared_ptr<SpeedupSkill> RunningSpeedup(const std::string& generatorName) {
  const auto skills = ManagersSkillsManager::Instance;
  return skills ? std::dynamic_pointer_cast<SpeedupSkill>(skills->GetActiveSkillInGenerator(generatorName))
                : nullptr;
}

}  // namespace

void Pipe::Fields(engine::Archive& archive) {
  archive("spawnPoint", spawnPoint);
  archive("VelocityVector", VelocityVector);
  archive("VelocityVariation", VelocityVariation);
  archive("dropSize", dropSize);
  archive("powerSpawn", powerSpawn);
}

engine::Ref<Drop> Pipe::Spawn(const std::string& origin) {
  const auto speedup = RunningSpeedup(_generatorItemModel->Name);
  const std::string dropName =
      speedup ? speedup->GetDropName()
              : GlimmetGeneratorManager::Current()->GetDropForGenerator(*_generatorItemModel);
  const auto drop = TakeDropFromPool(dropName, spawnPoint);
  if (!drop) return {};

  drop->Object().SetScale(engine::Vec3::All(dropSize));
  drop->Object().SetPosition({});
  drop->Object().SetRotation(0);
  drop->SetDropOrigin(origin);
  drop->ActiveDrop(true);
  drop->Object().Get<engine::Body>()->SetKinematic(true);
  if (speedup) drop->SetDropMultiplier(engine::ToInt64(speedup->GetMultiplier()));
  return drop;
}

void Pipe::PushDropIntoBottle(Drop& drop) {
  engine::Random& chance = engine::Chance();
  engine::Vec2 variation;
  if (VelocityVariation != engine::Vec2()) {
    variation.X = chance.Range(-VelocityVariation.X, VelocityVariation.X);
    variation.Y = chance.Range(-VelocityVariation.Y, VelocityVariation.Y);
  }
  // The skill is looked up again, so a piece spawned before it began is launched hard but keeps
  // its own type. With powerSpawn at 3, the velocity sum is scaled by 9 to 15 when boosted and by
  // 0 to 3.3 otherwise. A vector with negative Y is not boosted.
  const bool boosted = VelocityVector.Y >= 0 && RunningSpeedup(_generatorItemModel->Name);
  const float strength = boosted ? chance.Range(3.0f, 5.0f) : chance.Range(0.0f, 1.1f);

  const auto body = drop.Object().Get<engine::Body>();
  body->SetKinematic(false);
  body->SetVelocity((variation + VelocityVector) * powerSpawn * strength);
}

void Pipe::OnTriggerExit(engine::Collider& other) {
  if (other.Object().Get<Drop>()) other.Object().SetLayer(Drop::BottleLayer);
}

}  // namespace moonmill
