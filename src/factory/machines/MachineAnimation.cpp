/*
 * Keeps a machine's look in step with its state: owned or locked, which Pockle works it, and
 * whether the bonus is on. Initialization stores the generator name, starts the rig loads and sets
 * the first look; static events then drive changes between OnEnable and OnDisable. A rig can
 * finish loading before or after its Pockle is assigned, so both events lead to TrySetUpPockle,
 * which acts only when both conditions hold.
 */
#include "factory/machines/MachineAnimation.h"

#include <algorithm>

#include "ads/bonuses/SpeedupBonus.h"
#include "core/helpers/LogHelper.h"
#include "core/modifiers/GameplayModifierModel.h"
#include "core/modifiers/GameplayModifiersManager.h"
#include "data/sprites/SpriteManager.h"
#include "engine/assets/Assets.h"
#include "engine/render/Sprite.h"
#include "engine/text/Strings.h"
#include "factory/generators/GeneratorManager.h"
#include "factory/generators/GlimmetGeneratorManager.h"
#include "factory/level/InstantiateMachineFloor.h"
#include "progression/TutorialGate.h"
#include "shell/widgets/ParticleTweenLife.h"
#include "workers/PocklesManager.h"
#include "workers/floor/PockleUnlockAnimation.h"
#include "workers/floor/PockleUnlockedGeneratorAnimation.h"
#include "workers/skills/ManagersSkillsManager.h"

namespace moonmill {

void MachineAnimation::Fields(engine::Archive& archive) {
  archive("SpeedBonusEffect", SpeedBonusEffect);
  archive("MachineImage", MachineImage);
  archive("PockleSkeletonAnimation", PockleSkeletonAnimation);
  archive("ManagerBaseRenderer", ManagerBaseRenderer);
  archive("PockleSilhouette", PockleSilhouette);
  archive("PlusSign", PlusSign);
  archive("UnlockedContent", UnlockedContent);
  archive("LockedContent", LockedContent);
}

void MachineAnimation::OnEnable() {
  PocklesManager::OnPockleChanged.Add(this, &MachineAnimation::PockleChanged);
  PocklesManager::OnPockleLevelUp.Add(this, &MachineAnimation::PockleLeveledUp);
  ManagersSkillsManager::OnSkillApplied.Add(this, &MachineAnimation::SkillApplied);
  GeneratorManager::OnGeneratorFirstPurchase.Add(this, &MachineAnimation::FirstPurchased);
  SpeedupBonus::OnSpeedBonusApplied.Add(this, &MachineAnimation::ShowBonusEffect);
  SpeedupBonus::OnSpeedBonusRemoved.Add(this, &MachineAnimation::HideBonusEffect);
}

// The events are static and can outlive this component, so each one added in OnEnable has to be
// removed here.
void MachineAnimation::OnDisable() {
  PocklesManager::OnPockleChanged.RemoveAll(this);
  PocklesManager::OnPockleLevelUp.RemoveAll(this);
  ManagersSkillsManager::OnSkillApplied.RemoveAll(this);
  GeneratorManager::OnGeneratorFirstPurchase.RemoveAll(this);
  SpeedupBonus::OnSpeedBonusApplied.RemoveAll(this);
  SpeedupBonus::OnSpeedBonusRemoved.RemoveAll(this);
}

void MachineAnimation::InitializeMachineAnimation(const std::string& generatorName) {
  // The name comes first because the Pockle loading and the lock check below read it.
  _generatorName = generatorName;
  LoadPockles();
  InstantiateMachineFloor::PlaceBeside(*this);
  PlusSign->SetActive(TutorialGate::IsCompleted("04_Pockles"));

  const auto& modifiers = GameplayModifiersManager::Instance->AppliedModifiers;
  // A bonus that began before this component subscribed raises no event for it, so the applied
  // list is checked once here.
  if (std::ranges::count(modifiers, "ProductionBonus", &GameplayModifierModel::Tag) > 0) ShowBonusEffect();

  SpriteManager::Instance->GetMappedSprite(
      "gameplay_" + generatorName,
      {this, [this](const engine::Sprite& sprite) { MachineImage->Sprite = sprite; }});
  UpdateLockStatus();
}

// Exactly one of the two contents is active: an amount of 0 shows the locked one, any other amount
// the unlocked one.
void MachineAnimation::UpdateLockStatus() {
  const bool owned = GeneratorManager::Instance->GetGeneratorAmount(_generatorName) != 0;
  UnlockedContent->SetActive(owned);
  LockedContent->SetActive(!owned);
}

void MachineAnimation::LoadPockles() {
  _cachedPocklesAnimations.clear();
  if (!PocklesManager::Instance) return;
  for (const std::string& id : GlimmetGeneratorManager::Current()->PockleIdsOf(_generatorName)) {
    // The id is captured by value because the callback may run after the loop has moved on. A
    // failed load stores nothing, so TrySetUpPockle passes over that Pockle.
    engine::LoadAsset<engine::SkeletonData>(id).Then(
        this, [this, id](const engine::Loaded<engine::SkeletonData>& loaded) {
          if (loaded) CachePockle(id, loaded.Asset);
        });
  }
}

void MachineAnimation::CachePockle(const std::string& pockleId, const engine::SkeletonData& data) {
  // The rig is stored before TrySetUpPockle runs, since that method looks for it in the cache.
  // Without the unlock component the event is skipped, but the set-up still goes ahead.
  _cachedPocklesAnimations[pockleId] = data;
  if (const auto unlock = PockleSkeletonAnimation->Object().Get<PockleUnlockAnimation>()) {
    OnPockleCachedAnimation.Raise(pockleId, unlock);
  } else {
    LogHelper::LogError("Fail trying to get pockle unlock animation component");
  }
  TrySetUpPockle(pockleId);
}

bool MachineAnimation::IsWorkedBy(const std::string& pockleId) const {
  // Events can arrive between OnEnable and initialization, while the name is still empty.
  if (_generatorName.empty()) return false;
  const auto worker = PocklesManager::Instance->GetPockleModelInGenerator(_generatorName);
  return worker && worker->Id == pockleId;
}

void MachineAnimation::TrySetUpPockle(const std::string& pockleId) {
  if (!IsWorkedBy(pockleId) || !_cachedPocklesAnimations.Contains(pockleId)) return;
  PockleSkeletonAnimation->SetData(_cachedPocklesAnimations.At(pockleId));
  PockleSkeletonAnimation->SetAnimation("idle", true);
  PocklesManager::Instance->SetPockleRank(PockleSkeletonAnimation, pockleId);

  const int rarity = PocklesManager::Instance->GetPockleModel(pockleId)->Rarity;
  SpriteManager::Instance->GetMappedSprite(
      engine::Format("manager_base_{0}", rarity),
      {this, [this](const engine::Sprite& sprite) { ManagerBaseRenderer->Sprite = sprite; }});
  // Visibility is settled last, once the rig has its data, animation and rank.
  RefreshPockles();
}

// The silhouette stands in when no Pockle is assigned. An assigned one shows at level 1 or more
// with no unlock animation pending; at level 2 with one pending, it stays hidden. The Pockle named
// by GetFirstPockleName shows in either case.
void MachineAnimation::RefreshPockles() {
  const auto pockles = PocklesManager::Instance;
  const std::string id = pockles ? pockles->GetPockleInGenerator(_generatorName) : "";
  PockleSilhouette->SetActive(id.empty());
  if (id.empty()) return;

  const auto unlocks = PockleUnlockedGeneratorAnimation::Instance;
  const bool hasArrived =
      pockles->GetPockleLevel(id) > 0 && !(unlocks && unlocks->IsAnimationPendingForPockle(id));
  PockleSkeletonAnimation->Object().SetActive(hasArrived ||
                                              id == GlimmetGeneratorManager::Current()->GetFirstPockleName());
}

void MachineAnimation::PockleChanged(const std::string& generatorName, const std::string& pockleId) {
  if (generatorName == _generatorName) TrySetUpPockle(pockleId);
}

void MachineAnimation::PockleLeveledUp(const std::string& pockleId) {
  // Rank is skipped until a rig is set, because TrySetUpPockle applies it then.
  if (IsWorkedBy(pockleId) && PockleSkeletonAnimation->Data())
    PocklesManager::Instance->SetPockleRank(PockleSkeletonAnimation, pockleId);
}

void MachineAnimation::SkillApplied(const std::string& generatorName) {
  if (generatorName != _generatorName || !PockleSkeletonAnimation->Data()) return;
  PockleSkeletonAnimation->SetAnimation("skill");
  // Idle is queued behind the skill animation, so the Pockle goes back to it afterwards.
  PockleSkeletonAnimation->QueueAnimation("idle", true);
}

void MachineAnimation::FirstPurchased(const std::string& generatorName) {
  if (generatorName != _generatorName) return;
  RefreshPockles();
  UpdateLockStatus();
}

void MachineAnimation::ShowBonusEffect() {
  for (const auto& effect : SpeedBonusEffect) effect->TweenIn();
}

void MachineAnimation::HideBonusEffect() {
  for (const auto& effect : SpeedBonusEffect) effect->TweenOut();
}

}  // namespace moonmill
