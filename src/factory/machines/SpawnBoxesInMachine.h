#pragma once

#include "core/pools/ObjectPool.h"
#include "data/costs/ICost.h"
#include "engine/Kernel.h"
#include "engine/skeleton/Skeleton.h"

namespace moonmill {

// A conveyor of decorative boxes across a machine. It stands still until scene data starts a run.
class SpawnBoxesInMachine : public engine::Component {
 public:
  engine::Vec2 StartingLocalPosition;
  engine::Vec2 FinishLocalPosition;
  // Names in the gameplay pool.
  std::vector<std::string> PossibleItems;
  int ManualBoxAmount = 0;
  // Each range runs from its `Max` at the start of a rank to its `Min` ten units in.
  float ManualBoxSpeedMin = 0, ManualBoxSpeedMax = 0;
  float ManualSpawnEverySecondsMin = 0, ManualSpawnEverySecondsMax = 0;
  float AutomatedBoxSpeedMin = 0, AutomatedBoxSpeedMax = 0;
  float AutomatedSpawnEverySecondsMin = 0, AutomatedSpawnEverySecondsMax = 0;
  engine::Ref<engine::Skeleton> AutomatedPockle;

  void Fields(engine::Archive& archive) override;

  void GeneratorAutomated(const std::string& generatorName);
  void GeneratorManuallyActivated(const std::string& generatorName);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

  void GeneratorPurchased(const std::string& generatorName, int quantity, const std::shared_ptr<ICost>& cost);
  void RefreshModifier();
  void RefreshSpeed();
  float Blend(float from, float to) const { return engine::Lerp(from, to, _currentSpeed); }
  float AutomatedSpeed() const { return Blend(AutomatedBoxSpeedMax, AutomatedBoxSpeedMin) * _modifier; }
  engine::Routine RunAutomated();
  engine::Routine RunManual();
  void SpawnBox();

  float _currentSpeed = 0;
  std::string _generatorName;
  bool _isAutomated = false;
  std::vector<engine::Ref<engine::SceneObject>> _movingIngredients;
  float _modifier = 1;
};

// Marks a box. The conveyor does the moving.
class BoxInMachineAnimation : public engine::Component {
 public:
  engine::Vec2 StartingLocalPosition;
  engine::Vec2 FinishLocalPosition;
  float MoveSpeed = 0;

  void Fields(engine::Archive& archive) override;

  void StartMoving(engine::Ref<ObjectPool> /*pool*/) {}
};

}  // namespace moonmill
