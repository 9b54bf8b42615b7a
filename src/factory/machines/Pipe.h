#pragma once

#include "engine/Kernel.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contacts.h"
#include "factory/generators/GeneratorsModel.h"
#include "factory/machines/Drop.h"

namespace moonmill {

// A machine's outlet. Its trigger lies around the spawn point and wholly inside the bottle.
class Pipe : public engine::Component, public engine::TriggerListener {
 public:
  engine::Ref<engine::SceneObject> spawnPoint;
  engine::Vec2 VelocityVector;
  engine::Vec2 VelocityVariation;
  float dropSize = 0.4f;
  float powerSpawn = 3;

  void Fields(engine::Archive& archive) override;

  void InitializePipe(std::shared_ptr<GeneratorItemModel> generatorItemModel) {
    _generatorItemModel = std::move(generatorItemModel);
  }
  // Makes a piece that rests at the spawn point. Empty when the pool lacks the default piece too.
  engine::Ref<Drop> Spawn(const std::string& origin);
  void PushDropIntoBottle(Drop& drop);

  void OnTriggerExit(engine::Collider& other) override;

 private:
  std::shared_ptr<GeneratorItemModel> _generatorItemModel;
};

}  // namespace moonmill
