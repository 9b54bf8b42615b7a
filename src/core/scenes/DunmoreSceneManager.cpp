/*
 * Runs a scene change in phases: waiting for requested assets, releasing unused ones if asked,
 * then loading the scene. The static methods share one `SceneChanger`, whose two counters track
 * assets requested and assets reported back. Both `LoadScene` and each arrival try to go on, and
 * the change proceeds once it is waiting and the counters agree. Assets should therefore be
 * requested before the change that needs them.
 */
#include "core/scenes/DunmoreSceneManager.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/helpers/Lists.h"
#include "core/helpers/LogHelper.h"
#include "engine/scene/System.h"
#include "engine/text/Strings.h"

namespace moonmill {
namespace {

enum class OperationType { Assets, UnusedAssets, Scene };

// What the scene changer knows during one run.
struct SceneChanger : engine::Owner {
  std::vector<std::string> KeysToRelease;
  std::vector<std::string> HeldAssets;
  OperationType CurrentOperation = OperationType::Assets;
  // The divisor for progress: 0 before the first change, then 2, or 3 when unused assets are
  // released as well.
  int Phases = 0;

  bool WaitingForAssets = false;
  int AssetsLoaded = 0;
  int AssetsNeeded = 0;
  float AssetLoadFraction = 0;
  bool SceneArrived = false;

  std::string SceneToLoad;
  engine::LoadMode Mode = engine::LoadMode::Single;
  bool UnloadUnusedAssets = false;
  std::string LastScene;
  double InitialTime = 0;

  void ReleaseQueuedAssets() {
    for (const std::string& key : KeysToRelease) {
      // The queue itself is not emptied, so a key that is held again later is dropped again at the
      // next change.
      if (RemoveFirst(HeldAssets, key)) continue;
      LogHelper::LogWarning(engine::Format("Addressable key {0} doesn't exist in references", key));
    }
  }

  void GoOnIfAssetsArrived() {
    // With no assets requested the counters agree at 0, and the change goes straight on.
    if (!WaitingForAssets || AssetsLoaded != AssetsNeeded) return;
    // Cleared now, so that an asset that arrives during the load does not start it again.
    WaitingForAssets = false;
    if (!UnloadUnusedAssets) return FinishSceneLoad();
    CurrentOperation = OperationType::UnusedAssets;
    engine::Assets::ReleaseUnused();
    engine::Post({this, &SceneChanger::FinishSceneLoad});
  }

  void FinishSceneLoad() {
    CurrentOperation = OperationType::Scene;
    SceneArrived = false;
    // The name, previous scene and start time are captured by value, so a later `LoadScene` that
    // overwrites the fields does not alter this load's report. As for the counters, if 3 of 3
    // assets had arrived and 2 more are requested during the load, of which 1 arrives, 5 needed
    // and 4 loaded become 1 and 0.
    engine::Scenes::Load(SceneToLoad, Mode)
        .Then(this, [this, name = SceneToLoad, previous = LastScene, start = InitialTime](bool loaded) {
          // Loads still under way hold back the next change.
          AssetsNeeded -= std::exchange(AssetsLoaded, 0);
          // Set before the success test, so progress also reaches 1 after a failed load.
          SceneArrived = true;
          if (!loaded) return;
          SceneEvents::OnSceneLoaded.Raise(name);
          // The time includes the wait for assets, because the clock was started in `LoadScene`.
          const auto loadTime = static_cast<float>(engine::Time::Now() - start);
          if (AnalyticsManager::Instance)
            AnalyticsManager::Instance->TrackSceneLoadEvent(loadTime, previous, name);
        });
  }
};

SceneChanger& Changer() { return engine::SystemOf<SceneChanger>(); }

}  // namespace

void DunmoreSceneManager::LoadScene(const std::string& sceneName, bool unloadUnsedAssets) {
  LoadScene(sceneName, engine::LoadMode::Single, unloadUnsedAssets);
}

void DunmoreSceneManager::LoadScene(const std::string& sceneName, engine::LoadMode mode,
                                    bool unloadUnsedAssets) {
  SceneChanger& changer = Changer();
  changer.Mode = mode;
  SceneEvents::OnStartLoadingScene.Raise(sceneName);
  changer.InitialTime = engine::Time::Now();
  // Has to be read before the load begins, while the scene being left is still the active one.
  changer.LastScene = GetActiveScene();
  changer.SceneToLoad = sceneName;
  changer.UnloadUnusedAssets = unloadUnsedAssets;
  changer.Phases = unloadUnsedAssets ? 3 : 2;
  changer.ReleaseQueuedAssets();
  changer.WaitingForAssets = true;
  // Tried at once, because if all assets are already here no further arrival would start the load.
  changer.GoOnIfAssetsArrived();
}

void DunmoreSceneManager::AddAddressableToRelease(const std::string& key) {
  if (!Holds(Changer().KeysToRelease, key)) Changer().KeysToRelease.push_back(key);
}

std::string DunmoreSceneManager::LastScene() { return Changer().LastScene; }

float DunmoreSceneManager::PercentageLoaded() {
  const SceneChanger& changer = Changer();
  if (changer.Phases == 0) return 0;
  const auto phases = static_cast<float>(changer.Phases);
  // With 3 phases, half the assets give 0.5 / 3, about 0.17; releasing gives 1/3, loading the
  // scene 2/3, and its arrival 1. With 2 phases, loading the scene gives 1/2.
  if (changer.CurrentOperation == OperationType::Assets) return changer.AssetLoadFraction / phases;
  if (changer.CurrentOperation == OperationType::UnusedAssets) return 1 / phases;
  return changer.SceneArrived ? 1 : (phases - 1) / phases;
}

void DunmoreSceneManager::AssetRequested() {
  Changer().CurrentOperation = OperationType::Assets;
  ++Changer().AssetsNeeded;
}

void DunmoreSceneManager::AssetArrived(const std::string& key, bool loaded) {
  SceneChanger& changer = Changer();
  if (!loaded) {
    LogHelper::LogError(engine::Format("Failed to load addressable: {0}", key));
  } else if (!Holds(changer.HeldAssets, key)) {
    changer.HeldAssets.push_back(key);
  }
  // A failure counts as an arrival too, or the change would wait forever. `LoadAddressable`
  // requests a retry before reporting the failed try, so 0 of 1 becomes 1 of 2 and the wait
  // continues.
  ++changer.AssetsLoaded;
  // The divisor is at least 1, since each arrival follows its own request.
  changer.AssetLoadFraction =
      static_cast<float>(changer.AssetsLoaded) / static_cast<float>(changer.AssetsNeeded);
  changer.GoOnIfAssetsArrived();
}

}  // namespace moonmill
