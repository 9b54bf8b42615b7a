/*
 * Reads worlds and levels from the title data and scores from the player data, hands them to the
 * `ProgressManager`, and raises an event after each of the two. A list that cannot be read counts
 * as empty.
 */
#include "data/worlds/AWSProgressService.h"

#include "core/helpers/GameModeManager.h"
#include "core/helpers/JsonHelper.h"
#include "data/player/PlayerManager.h"
#include "data/title/TitleManager.h"
#include "data/worlds/ProgressManager.h"

namespace moonmill {
namespace {

template <class T>
std::vector<T> ListOrEmpty(const std::string& json) {
  return JsonHelper::DesarializeObject<std::vector<T>>(json).value_or(std::vector<T>());
}

}  // namespace

void AWSProgressService::TitleInitialized() {
  const auto title = TitleManager::Instance;
  auto worlds = ListOrEmpty<WorldModel>(title->GetFromTitleData("worlds"));
  for (sdk::LevelModel& level : ListOrEmpty<sdk::LevelModel>(title->GetFromTitleData("world_levels"))) {
    // A level whose world is not listed creates that world, with no prerequisites. The reference
    // is used at once, since a later append can move the worlds.
    FindOrAddWorld(worlds, level.WorldId).Levels.push_back(std::move(level));
  }
  ProgressManager::Instance->SetWorlds(std::move(worlds));
  ProgressEvents::WorldsInitialized();
}

void AWSProgressService::PlayerInitialized() {
  const std::string saved =
      PlayerManager::Instance->GetFromPlayerData(PlayerDataKey, GameModeManager::CurrentGameMode());
  ProgressManager::Instance->SetWorldsProgress(ListOrEmpty<WorldProgressModel>(saved));
  ProgressEvents::WorldsProgressInitialized();
}

}  // namespace moonmill
