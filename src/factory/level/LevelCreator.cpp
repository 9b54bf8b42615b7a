/*
 * Loads the layout of the current level, then a routine instantiates its bottles into slots, links
 * neighbours and announces the level. A failure logs an error and ends the step with false.
 * Bottles that are not shown from the start wait inactive until GeneratorUnlocked reveals them.
 */
#include "factory/level/LevelCreator.h"

#include "core/helpers/LogHelper.h"
#include "core/startup/ILoadable.h"
#include "engine/assets/Assets.h"
#include "factory/bottles/BottleManager.h"
#include "factory/bottles/Bottleneck.h"
#include "factory/bottles/ShakeSource2D.h"
#include "progression/ProgressionManager.h"

namespace moonmill {

void LevelCreator::Fields(engine::Archive& archive) {
  ILoadable::Fields(archive);
  archive("Bottles", Bottles);
}

void LevelCreator::StartLoading() {
  const auto level = ProgressionManager::Instance->GetCurrentProgressionModel();
  const std::string key = level ? level->Layout : "";
  Layout = engine::LoadSettings<LevelLayout>("layouts/" + key);
  if (!Layout || Layout->Bottles.empty()) {
    Fail("The layout '" + key + "' is missing or has no bottle");
    return;
  }
  // Both lists get one empty slot for each bottle of the layout, which is what the range check in
  // CreateBottles relies on.
  _bottles.assign(Layout->Bottles.size(), {});
  _bottleManagers.assign(Layout->Bottles.size(), {});
  StartRoutine(CreateBottles());
}

engine::Routine LevelCreator::CreateBottles() {
  // All prefabs are requested before the first is awaited, so the loads can overlap; the results
  // are then taken in layout order.
  std::vector<engine::Reply<engine::Loaded<engine::Prefab>>> requests;
  for (const LayoutBottle& place : Layout->Bottles)
    requests.push_back(engine::LoadAsset<engine::Prefab>(place.AssetName));
  for (size_t index = 0; index < requests.size(); ++index) {
    const auto loaded = co_await requests[index];
    const LayoutBottle& place = Layout->Bottles[index];
    // A bottle's Index is its slot and need not match its place in the list. With 3 bottles, slots
    // 0 to 2 are valid and 3 fails the level.
    if (!loaded || place.Index < 0 || place.Index >= std::ssize(_bottles)) {
      Fail("The bottle '" + place.AssetName + "' is missing or has no slot");
      co_return;
    }
    PlaceBottle(place, loaded.Asset);
  }

  // Linked only now, since bottles may be listed in any slot order. Slot 2 gets slot 1 as its
  // previous bottle, and slot 0 gets none.
  for (size_t slot = 1; slot < _bottleManagers.size(); ++slot) {
    if (_bottleManagers[slot]) _bottleManagers[slot]->PreviousBottle = _bottleManagers[slot - 1];
  }
  // Raised before the step finishes, so listeners have been told by the time loading is reported
  // done.
  OnLevelCreated.Raise();
  FinishedLoading(true);
}

void LevelCreator::PlaceBottle(const LayoutBottle& place, const engine::Prefab& prefab) {
  // Made active even when it is to be hidden, so that it takes its id.
  const auto bottle = engine::Instantiate(prefab, Bottles);
  bottle->SetPosition(place.Position);
  _bottles[place.Index] = bottle;
  _bottleManagers[place.Index] = bottle->GetInChildren<BottleManager>();
  bottle->SetActive(place.ShouldAlwaysShow);
}

void LevelCreator::Fail(const std::string& problem) {
  LogHelper::LogError("Unable to create the level. " + problem);
  FinishedLoading(false);
}

// An index outside the layout's generators yields an empty record, whose BottleIndex of 0 means
// the bottle in slot 0. A bottle that is already visible returns early, so LevelCreated is not
// repeated for it.
void LevelCreator::GeneratorUnlocked(int index) {
  const auto bottle = _bottles.at(Layout->GetGeneratorForIndex(index).BottleIndex);
  if (bottle->ActiveInHierarchy()) return;
  bottle->SetActive(true);
  // They missed `OnLevelCreated` while hidden.
  if (const auto neck = bottle->GetInChildren<Bottleneck>()) neck->LevelCreated();
  if (const auto shake = bottle->GetInChildren<ShakeSource2D>()) shake->LevelCreated();
}

}  // namespace moonmill
