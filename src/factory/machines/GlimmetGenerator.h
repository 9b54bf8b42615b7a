#pragma once

#include "data/costs/ICost.h"
#include "engine/Kernel.h"
#include "engine/particles/ParticleSystem.h"
#include "factory/generators/GeneratorsModel.h"

namespace moonmill {

class Drop;
class ManagerSkillVfx;
class OpenPocklesDialog;
class Pipe;

// A machine on the floor. It makes one piece a cycle, and starts the next only once that has been pushed.
class GlimmetGenerator : public engine::Component {
 public:
  // The generator whose piece now waits in its pipe.
  static inline engine::Event<std::string> OnGlimmetGenerated;
  // The bottle's id, the value, and whether a skill multiplied it.
  static inline engine::Event<std::string, double, bool> OnGlimmetEaten;

  engine::Ref<engine::SceneObject> UITransformCollect;
  engine::Ref<engine::SceneObject> UITransformProgression;
  engine::Ref<moonmill::OpenPocklesDialog> OpenPocklesDialog;
  engine::Ref<ManagerSkillVfx> ManagerSkillVfxs;
  std::vector<engine::Ref<engine::ParticleSystem>> GeneratorLeveledUp;

  void Fields(engine::Archive& archive) override;

  // `isInitialize` is true for a machine that is owned at start-up, false for the next one to buy.
  void InitializeGenerator(const std::string& generatorName, bool isInitialize);
  const std::string& GeneratorName() const { return _generatorName; }

  // Starts a cycle unless one runs.
  void GenerateGlimmet();
  bool HasDropInQueue() const { return _cachedCurrentDrop; }
  // False when no piece waits.
  bool PushDropIntoBottle();

 private:
  void OnEnable() override;
  void OnDisable() override;

  void SetUpBottle(bool isInitialize);
  engine::Routine Produce();
  engine::Routine WaitForInterval();
  void RefreshProduction();

  void GeneratorPurchased(const std::string& generatorName, int quantity, const std::shared_ptr<ICost>& cost);
  void FirstPurchased(const std::string& generatorName);
  void PockleChanged(const std::string& generatorName, const std::string& pockleId);
  void SkillApplied(const std::string& generatorName);

  std::string _generatorName;
  std::shared_ptr<GeneratorItemModel> _generatorItemModel;
  engine::Ref<Pipe> _pipe;
  double _productionPerGlimmet = 0;
  engine::Ref<Drop> _cachedCurrentDrop;
  int _amountOwned = 0;
  bool _isProducing = false;
  bool _finishGeneration = false;
};

}  // namespace moonmill
