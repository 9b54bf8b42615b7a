/*
 * Decides at each start which save upgrades to run, by comparing the app version with the list of
 * versions in the player data. Initialization registers the steps, saves the list with the current
 * version at its end, and hands the earlier list to the upgrade run. That run follows the
 * `PrevVersion` links from the app version down to the last one played, then executes what it
 * collected from old to new.
 */
#include "data/versions/GameVersionManager.h"

#include "core/helpers/JsonHelper.h"
#include "core/helpers/LogHelper.h"
#include "data/errors/ErrorReportManager.h"
#include "data/player/PlayerManager.h"
#include "data/title/Version.h"
#include "data/versions/VersionChanges.h"
#include "engine/scene/Engine.h"

namespace moonmill {
namespace {

constexpr const char* PlayedVersionsKey = "PlayedVersions";

bool HasPlayedAtOrAbove(const std::vector<std::string>& played, const std::string& version) {
  const std::optional<Version> lowest = Version::Parse(version);
  return std::ranges::any_of(played, [&](const std::string& text) {
    const std::optional<Version> entry = Version::Parse(text);
    return entry && entry >= lowest;
  });
}

}  // namespace

void GameVersionManager::StartLoading() {
  Initialize();
  FinishedLoading(true);
}

void GameVersionManager::Initialize() {
  _stepsByVersion.clear();
  AddStep(std::make_shared<V0_10>());
  AddStep(std::make_shared<V0_11>());
  AddStep(std::make_shared<V0_12>());
  AddStep(std::make_shared<V0_12_1>());
  AddStep(std::make_shared<V0_13>());
  AddStep(std::make_shared<V0_14>());

  using Texts = std::vector<std::string>;
  const auto player = PlayerManager::Instance;
  const std::string& appVersion = engine::Engine::Options().Version;
  const Texts played =
      JsonHelper::DesarializeObject<Texts>(player->GetFromPlayerData(PlayedVersionsKey)).value_or(Texts());
  const bool changed = played.empty() || played.back() != appVersion;

  // The upgrade run needs the list without the new entry. With it, the walk would end before its
  // first step.
  Texts updated = played;
  if (changed) updated.push_back(appVersion);
  player->SetPlayerData(PlayedVersionsKey, JsonHelper::SerializeObject(updated));

  const bool newPlayer = played.empty() && player->FirstOpen();
  if (changed && !newPlayer) RunUpgradeChanges(played);
}

void GameVersionManager::AddStep(std::shared_ptr<VersionChangeBehaviour> step) {
  const std::string version = step->Version;
  if (_stepsByVersion.TryAdd(version, std::move(step))) return;
  LogHelper::LogWarning("Fail trying to cache version change for " + version +
                        ". Version already present in the dictionary. This instance will be ignored");
}

// With "0.12" played last and 0.14 as the app, the walk collects 0.14, 0.13 and 0.12.1, and stops
// at 0.12. An empty list takes it back to 0.10. It starts from the exact name of the app version,
// so a version without a step of its own runs none.
void GameVersionManager::RunUpgradeChanges(const std::vector<std::string>& played) {
  std::vector<std::shared_ptr<VersionChangeBehaviour>> oldestFirst;
  auto step = _stepsByVersion.GetOr(engine::Engine::Options().Version);
  while (step && (played.empty() || step->Version != played.back())) {
    // A chain without a loop cannot be longer than the number of registered steps, so a step left
    // over at that count means that the links go round.
    if (oldestFirst.size() == _stepsByVersion.size()) {
      ErrorReportManagerExtension::LogError(
          ErrorReportManager::Instance,
          "Error trying to upgrade user information for game upgrade. Safety check executed.");
      break;
    }
    oldestFirst.insert(oldestFirst.begin(), step);
    step = _stepsByVersion.GetOr(step->PrevVersion);
  }

  // A step would damage data that it has upgraded before, or that a newer version wrote.
  for (const auto& collected : oldestFirst) {
    // After 0.14, then 0.12, then 0.14 again, the walk collects three steps, and all are skipped
    // because 0.14 is in the list.
    if (!HasPlayedAtOrAbove(played, collected->Version)) collected->Upgrade();
  }
}

}  // namespace moonmill
