/*
 * Puts the machines of the current level on the floor and keeps one more place filled beyond the
 * last owned one, with the next machine to buy or, after the last generator, a teaser.
 * `LoadNeededThings` places the owned machines, and from then on each first purchase moves the
 * floor on by one place. `_lastActiveGenerator` links the steps: placing sets it,
 * `EnableNextGenerator` advances it, and `SetBottleHeight` reads it, so they must run in that
 * order. The layout gives each index its asset, position and bottle, and the parity of the index
 * gives its side.
 */
#include "core/helpers/LogHelper.h"
#include "factory/bottles/BottleManager.h"
#include "factory/bottles/BottleManagerSingleton.h"
#include "factory/camera/FollowGameplayCamera.h"
#include "factory/controls/GlimmetGameplayGridItem.h"
#include "factory/generators/GlimmetGeneratorManager.h"
#include "factory/level/LevelCreator.h"
#include "factory/level/LevelLayout.h"
#include "factory/level/MaxMapScrollPosition.h"
#include "factory/machines/GlimmetGenerator.h"
#include "factory/machines/MachineAnimation.h"
#include "shell/screen/PoolInstances.h"

namespace moonmill {

namespace {

bool IsLeftPlace(int index) { return index % 2 == 0; }

// Builds the pool name of the variant for one side: index 3 with "TeaserUI" gives
// "TeaserUI_Right".
std::string ForSideOf(int index, const std::string& name) {
  return name + (IsLeftPlace(index) ? "_Left" : "_Right");
}

engine::Ref<engine::SceneObject> TakeFloorPanel(const std::string& name) {
  const auto pool = GameplayUIPoolInstance::Instance->GameplayUIPool;
  const auto panel = pool->GetObjectForType(name, pool->Object());
  panel->SetActive(true);
  return panel;
}

// A machine without the component simply doesn't take part in the scroll limit.
void OfferScrollLimit(const engine::SceneObject& machine) {
  if (const auto limit = machine.Get<MaxMapScrollPosition>()) limit->TrySetMaxScrollPosition();
}

}  // namespace

// The order matters: the price settings are read first, the first generator is granted before the
// purchase event is heard, and the finished event is raised only once the floor and the bottle
// height are set.
void GlimmetGeneratorManager::LoadNeededThings() {
  LoadFormulaInputs();
  // Before subscribing: this purchase must place nothing.
  const std::string first = GetFirstGeneratorName();
  if (GetGeneratorAmount(first) <= 0) UnlockGenerator(first, true);
  OnGeneratorFirstPurchase.Add(this, &GlimmetGeneratorManager::GeneratorUnlocked);

  // Both maps are filled with `TryAdd`, which keeps an existing entry, so entries from an earlier
  // load would otherwise win and cause duplicate warnings.
  _cachedIndexForEachGenerator.clear();
  _cachedBottleIdForEachGenerator.clear();
  InstantiateGenerators();
  EnableNextGenerator();
  SetBottleHeight(false);
  OnGlimmetGeneratorFinished.Raise();
}

// The bought machine already stands on the floor as the next one to buy, so only the place after
// it is filled. The name isn't used: each event advances by one place, which relies on generators
// being bought in floor order.
void GlimmetGeneratorManager::GeneratorUnlocked(const std::string&) {
  EnableNextGenerator();
  SetBottleHeight(true);
}

// The last filled place holds something not owned yet, so one less is the last owned place. With
// three machines owned, `_lastActiveGenerator` is 3 and the height is set for index 2; with none
// owned it is 0, and `max` keeps the index from being -1.
void GlimmetGeneratorManager::SetBottleHeight(bool animate) {
  BottleManagerSingleton::Instance->bottleManager->SetBottleHeight(std::max(0, _lastActiveGenerator - 1),
                                                                   animate);
}

void GlimmetGeneratorManager::InstantiateGenerators() {
  const GeneratorList generators = GetGenerators();
  for (int index = 0; index < std::ssize(generators); ++index) {
    const std::string& name = generators[index]->Name;
    if (!_cachedIndexForEachGenerator.TryAdd(name, index)) {
      LogHelper::LogWarning(
          "Unable to cache '" + name +
          "' generator index by name. Duplicated generator name. This instance will be ignore");
    }
    // Generators not owned are skipped only after their index has been cached. After the loop,
    // `_lastActiveGenerator` is the highest owned place, or unchanged if nothing is owned.
    if (GetGeneratorAmount(name) <= 0) continue;
    _lastActiveGenerator = index;
    InstantiateGenerator(name, index, true);
  }
}

void GlimmetGeneratorManager::EnableNextGenerator() {
  const GeneratorList generators = GetGenerators();
  const int next = _lastActiveGenerator + 1;
  // With five generators, `next` 5 is the teaser's place. Once the teaser stands, `next` is 6 and
  // there is nothing left to add.
  if (next > std::ssize(generators)) return;
  if (next < std::ssize(generators)) {
    InstantiateGenerator(generators[next]->Name, next, false);
  } else {
    InstantiateTeaserGenerator(next);
  }

  // Until it is advanced below, `_lastActiveGenerator` still names the newest owned machine, not
  // the one just placed. Its frenzy values and bottle capacity are the ones to apply; moving the
  // assignment up would take those of a machine not bought yet.
  if (_lastActiveGenerator >= 0) {
    const std::string& newest = generators[_lastActiveGenerator]->Name;
    OfferRageValues(newest, false);
    int capacity = 0;
    if (GetGeneratorBottleCapacityValue(newest, capacity))
      BottleOfPlace(_lastActiveGenerator)->SetBottleCapacity(capacity);
  }
  _lastActiveGenerator = next;
}

// Goes through the layout because a place and its bottle have separate indices.
engine::Ref<BottleManager> GlimmetGeneratorManager::BottleOfPlace(int index) {
  const auto level = LevelCreator::Instance;
  return level->GetBottleManagerForIndex(level->Layout->GetGeneratorForIndex(index).BottleIndex);
}

engine::Ref<engine::SceneObject> GlimmetGeneratorManager::StandAt(const std::string& assetName,
                                                                  engine::Vec3 position) {
  const auto machine = GameplayPoolInstance::Instance->GameplayPool->GetObjectForType(assetName, Object());
  if (!machine) return {};
  // The position is set before activation, so the machine doesn't show up where the pool had left
  // it.
  machine->SetPosition(position);
  machine->SetActive(true);
  return machine;
}

// Used both for owned machines at start-up, with `isInitialize` true, and for the next one to buy,
// with false. If the pool has no object, only the orientation has been recorded and the level
// isn't told of the place.
void GlimmetGeneratorManager::InstantiateGenerator(const std::string& generatorName, int index,
                                                   bool isInitialize) {
  const LayoutGenerator place = LevelCreator::Instance->Layout->GetGeneratorForIndex(index);
  // `TryAdd` keeps the first side recorded. A Pockle that works the generators of places 0 and 1
  // therefore stays left-oriented, from place 0.
  _cachedElementOrientation.TryAdd(generatorName, IsLeftPlace(index));
  for (const std::string& pockleId : PockleIdsOf(generatorName))
    _cachedElementOrientation.TryAdd(pockleId, IsLeftPlace(index));

  const auto object = StandAt(place.AssetName, place.Position);
  if (!object) {
    LogHelper::LogError("Unable to instantiate generator '" + generatorName + "'. Pool object not found");
    return;
  }

  const auto machine = object->Get<GlimmetGenerator>();
  if (machine && generatorName != "TeaseGenerator") {
    _machines.TryAdd(generatorName, machine);
    if (!_cachedBottleIdForEachGenerator.TryAdd(generatorName, BottleOfPlace(index)->Id())) {
      LogHelper::LogWarning("Unable to cache '" + generatorName +
                            "' generator bottle id. Duplicated generator name. This instance will be ignore");
    }
    machine->InitializeGenerator(generatorName, isInitialize);
    // The panel comes from a pool of its own and is tied to the machine through the two
    // transforms, so it can be set up only after the machine has been found.
    TakeFloorPanel(ForSideOf(index, "GeneratorUI"))
        ->Get<GlimmetGameplayGridItem>()
        ->InitializeGameplayGridItem(generatorName, machine->UITransformCollect,
                                     machine->UITransformProgression, IsLeftPlace(index));
    OfferScrollLimit(*object);
  }
  // Outside the block above, so an object without a `GlimmetGenerator` still gets its animation
  // set up.
  if (const auto looks = object->GetInChildren<MachineAnimation>())
    looks->InitializeMachineAnimation(generatorName);
  LevelCreator::Instance->GeneratorUnlocked(index);
}

void GlimmetGeneratorManager::InstantiateTeaserGenerator(int index) {
  const LayoutGenerator place = LevelCreator::Instance->Layout->GetGeneratorForIndex(index);
  // An empty asset name means that the layout has nothing for this index, so no teaser is placed.
  // Otherwise the name isn't used: the teaser's asset depends only on the side, and the layout
  // supplies the position.
  if (place.AssetName.empty()) return;
  const auto teaser = StandAt(ForSideOf(index, "TeaserGenerator"), place.Position);
  TakeFloorPanel(ForSideOf(index, "TeaserUI"))->Get<FollowGameplayCamera>()->ObjectToFollow = teaser;
  OfferScrollLimit(*teaser);
}

}  // namespace moonmill
