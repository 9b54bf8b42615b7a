#pragma once

#include "engine/Kernel.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"

namespace moonmill {

class ParticleTweenLife;
class PockleUnlockAnimation;

// How a machine looks: locked or working, with its Pockle and its bonus effects. It belongs on a child of
// the machine, since the shelf goes under its parent.
class MachineAnimation : public engine::Component {
 public:
  // A Pockle's rig has loaded, and this is the component that would play its unlock.
  static inline engine::Event<std::string, engine::Ref<PockleUnlockAnimation>> OnPockleCachedAnimation;

  std::vector<engine::Ref<ParticleTweenLife>> SpeedBonusEffect;
  engine::Ref<engine::SpriteRenderer> MachineImage;
  engine::Ref<engine::Skeleton> PockleSkeletonAnimation;
  engine::Ref<engine::SpriteRenderer> ManagerBaseRenderer;
  engine::Ref<engine::SceneObject> PockleSilhouette;
  engine::Ref<engine::SceneObject> PlusSign;
  engine::Ref<engine::SceneObject> UnlockedContent;
  engine::Ref<engine::SceneObject> LockedContent;

  void Fields(engine::Archive& archive) override;

  void InitializeMachineAnimation(const std::string& generatorName);
  void UpdateLockStatus();
  void RefreshPockles();
  // Only if that Pockle works this machine and its rig has loaded.
  void TrySetUpPockle(const std::string& pockleId);

 private:
  void OnEnable() override;
  void OnDisable() override;

  void LoadPockles();
  void CachePockle(const std::string& pockleId, const engine::SkeletonData& data);
  bool IsWorkedBy(const std::string& pockleId) const;

  void PockleChanged(const std::string& generatorName, const std::string& pockleId);
  void PockleLeveledUp(const std::string& pockleId);
  void SkillApplied(const std::string& generatorName);
  void FirstPurchased(const std::string& generatorName);
  void ShowBonusEffect();
  void HideBonusEffect();

  std::string _generatorName;
  engine::OrderedMap<std::string, engine::SkeletonData> _cachedPocklesAnimations;
};

}  // namespace moonmill
