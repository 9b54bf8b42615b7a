/*
 * Animates Gobbert and plays his sounds and particles. At rest SetIdle and OnComplete call each
 * other in turn: one plays "idle", the other draws what follows it. The events of Rage break into
 * that loop through StartRage and EndRage, with _isInRage holding it off in between. SetSkin runs
 * at the start and when a skin is added, and the loaded rig goes through WearSkin back to SetIdle.
 */
#include "factory/frenzy/GobbertController.h"

#include <algorithm>

#include "core/modifiers/GameplayModifiersManager.h"
#include "core/modifiers/GeneratorMultipliers.h"
#include "data/player/PlayerManager.h"
#include "engine/assets/Assets.h"
#include "engine/math/Random.h"
#include "factory/frenzy/Rage.h"
#include "factory/machines/GlimmetGenerator.h"
#include "shell/audio/AudioManager.h"
#include "shell/navigation/GameStateManager.h"
#include "shell/widgets/ParticleTweenLife.h"

namespace moonmill {

namespace {

// The first one owned is worn. Each is both an item and the key of a rig.
constexpr const char* GobbertSkins[] = {"skin_big_gobbert", "skin_golden_gobbert"};

}  // namespace

void GobbertController::Fields(engine::Archive& archive) {
  archive("BlinkWeight", BlinkWeight);
  archive("GreetingWeight", GreetingWeight);
  archive("HungryWeight", HungryWeight);
  archive("OpenMouthWeight", OpenMouthWeight);
  archive("FrenzyReadyParticles", FrenzyReadyParticles);
  archive("FrenzyParticle", FrenzyParticle);
  archive("FrenzyBurst", FrenzyBurst);
  archive("SkeletonAnim", SkeletonAnim);
}

void GobbertController::OnEnable() {
  Rage::OnRageReady.Add(this, &GobbertController::OnRageReady);
  Rage::OnRage.Add(this, &GobbertController::StartRage);
  Rage::OnRageEnded.Add(this, &GobbertController::EndRage);
  GlimmetGenerator::OnGlimmetEaten.Add(this, &GobbertController::Gulp);
  PlayerManager::OnItemsAdded.Add(this, &GobbertController::ItemsAdded);
}

// The events are static and outlive this object, so each one added in OnEnable is removed here;
// otherwise enabling it again would add the handlers twice.
void GobbertController::OnDisable() {
  Rage::OnRageReady.RemoveAll(this);
  Rage::OnRage.RemoveAll(this);
  Rage::OnRageEnded.RemoveAll(this);
  GlimmetGenerator::OnGlimmetEaten.RemoveAll(this);
  PlayerManager::OnItemsAdded.RemoveAll(this);
}

void GobbertController::SetIdle() {
  // Does nothing in a frenzy, so a skin that finishes loading then does not replace the open mouth
  // with "idle".
  if (!_isInRage) SkeletonAnim->SetAnimation("idle", false, {this, &GobbertController::OnComplete});
}

void GobbertController::OnComplete() {
  if (_isInRage) return;
  const engine::Callback<> thenIdle{this, &GobbertController::SetIdle};
  const int draw = engine::Chance().Range(0, 100);
  // The weights are stacked in this order. With 30 for blinking, 20 for greeting, 10 for the open
  // mouth and 5 for hunger, a draw of 45 greets, 55 opens the mouth, 62 is hungry and 65 or more
  // repeats "idle". Weights that add up to more than 100 cut off the last ones.
  if (draw < BlinkWeight) {
    SkeletonAnim->SetAnimation("idle2", false, thenIdle);
  } else if (draw < BlinkWeight + GreetingWeight) {
    SkeletonAnim->SetAnimation("greeting", false, thenIdle);
  } else if (draw < BlinkWeight + GreetingWeight + OpenMouthWeight) {
    SkeletonAnim->SetAnimation("open");
    // The callback hangs on "close" alone, so the loop goes on only when the mouth is shut again.
    SkeletonAnim->QueueAnimation("close", false, thenIdle);
  } else if (draw < BlinkWeight + GreetingWeight + OpenMouthWeight + HungryWeight) {
    SkeletonAnim->SetAnimation("hungry", false, thenIdle);
  } else {
    SetIdle();
  }
}

// He goes on eating behind the other screens, and in a frenzy by the dozen.
void GobbertController::Gulp() {
  constexpr double SecondsBetweenGulps = 0.4;
  if (engine::Time::Now() < _nextGulpAt) return;
  if (GameStateManager::Instance->CurrentGameState() != GameState::WORKSHOP) return;
  // Set only when the sound plays, so a piece eaten behind another screen does not delay the next
  // gulp. After one at 10.0 seconds the next can sound from 10.4.
  _nextGulpAt = engine::Time::Now() + SecondsBetweenGulps;
  AudioManager::Instance->Play("monster_eat");
}

void GobbertController::OnRageReady() {
  for (const auto& particles : FrenzyReadyParticles) particles->TweenIn();
}

void GobbertController::StartRage() {
  // Raised before the animations change, so that a completion arriving from here on finds the idle
  // loop stopped.
  _isInRage = true;
  SkeletonAnim->SetAnimation("open");
  SkeletonAnim->QueueAnimation("open2", true);
  if (const auto audio = AudioManager::Instance) {
    audio->Play("monster_open");
    audio->Play("frenzy_mode");
  }
  FrenzyParticle->TweenIn();
  for (const auto& burst : FrenzyBurst) burst->Play();
  for (const auto& particles : FrenzyReadyParticles) particles->TweenOut();
}

void GobbertController::EndRage() {
  // Has to be cleared before "chew" ends, because SetIdle would otherwise ignore the callback and
  // the idle loop would not resume.
  _isInRage = false;
  FrenzyParticle->TweenOut();
  SkeletonAnim->SetAnimation("close");
  SkeletonAnim->QueueAnimation("chew", false, {this, &GobbertController::SetIdle});
}

void GobbertController::ItemsAdded(const PlayerItemList& items) {
  const auto isSkin = [](const PlayerItemModel& item) {
    return std::ranges::count(GobbertSkins, item.Name) > 0;
  };
  // One matching item is enough, and a batch with several skins still calls SetSkin once.
  if (std::ranges::any_of(items, isSkin)) SetSkin();
}

void GobbertController::SetSkin() {
  for (const char* skin : GobbertSkins) {
    if (!PlayerManager::Instance->HasItem(skin)) continue;
    engine::LoadAsset<engine::SkeletonData>(skin).Then(
        this, [this](const engine::Loaded<engine::SkeletonData>& loaded) {
          if (loaded) WearSkin(loaded.Asset);
        });
    // Leaves after the first owned skin, so an owner of both wears "skin_big_gobbert". Idling is
    // left to WearSkin, once the rig has loaded.
    return;
  }
  SetIdle();
}

void GobbertController::WearSkin(const engine::SkeletonData& skin) {
  SkeletonAnim->SetData(skin);
  const auto bonus = std::make_shared<AllGeneratorBonusMultiplier>();
  // Only the Id differs between skins; group, tag and the factor of 2 are the same for each.
  bonus->Id = skin.Name();
  bonus->Group = "skin_bonus";
  bonus->Tag = "skins";
  bonus->Multiplier = 2;
  GameplayModifiersManager::Instance->ApplyGameplayModifier(bonus);
  SetIdle();
}

}  // namespace moonmill
