/*
 * Holds the effects of one machine and the generator name that its event handlers filter by.
 */
#pragma once

#include "engine/Kernel.h"
#include "engine/particles/ParticleSystem.h"
#include "shell/widgets/ParticleTweenLife.h"

namespace moonmill {

// The effects on a machine for its Pockle's skill and level-ups.
class ManagerSkillVfx : public engine::Component {
 public:
  // Tweened in when the skill is ready and out once it is applied.
  std::vector<engine::Ref<ParticleTweenLife>> SkillReady;
  std::vector<engine::Ref<ParticleTweenLife>> SkillActive;
  // Optional; played once for each application of the skill.
  engine::Ref<engine::ParticleSystem> SkillActivated;
  std::vector<engine::Ref<engine::ParticleSystem>> ManagerLeveledUp;

  void Fields(engine::Archive& archive) override;

  // Only stores the name: no effect changes until the next matching event.
  void InitializeManagerSkillVfx(const std::string& generatorName) { _generatorName = generatorName; }

 private:
  void OnEnable() override;
  void OnDisable() override;

  void SkillBecameReady(const std::string& generatorName);
  void SkillApplied(const std::string& generatorName);
  void SkillRemoved(const std::string& generatorName);
  void PockleChanged(const std::string& generatorName, const std::string& pockleId);
  void PockleLeveledUp(const std::string& pockleId);

  // Empty until initialization; level-ups are ignored until then.
  std::string _generatorName;
};

}  // namespace moonmill
