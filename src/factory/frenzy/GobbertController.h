#pragma once

#include "data/player/PlayerItemModel.h"
#include "engine/Kernel.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"

namespace moonmill {

class ParticleTweenLife;

// Gobbert at the foot of the bottle: his fidgeting, his frenzy and his skins.
class GobbertController : public engine::Component {
 public:
  // Chances out of 100 after each "idle".
  int BlinkWeight = 0;
  int GreetingWeight = 0;
  int HungryWeight = 0;
  int OpenMouthWeight = 0;
  std::vector<engine::Ref<ParticleTweenLife>> FrenzyReadyParticles;
  engine::Ref<ParticleTweenLife> FrenzyParticle;
  std::vector<engine::Ref<engine::ParticleSystem>> FrenzyBurst;
  engine::Ref<engine::Skeleton> SkeletonAnim;

  void Fields(engine::Archive& archive) override;

  // Wears the first skin that the player owns, and applies its bonus once more.
  void SetSkin();
  void SetIdle();
  void StartRage();
  void EndRage();
  void OnRageReady();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override { SetSkin(); }

  void OnComplete();
  void Gulp();
  void ItemsAdded(const PlayerItemList& items);
  void WearSkin(const engine::SkeletonData& skin);

  bool _isInRage = false;
  double _nextGulpAt = 0;
};

}  // namespace moonmill
