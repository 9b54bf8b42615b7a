#pragma once

#include "engine/assets/Assets.h"
#include "engine/scene/Scenes.h"

namespace moonmill {

struct SceneEvents {
  static inline engine::Event<std::string> OnStartLoadingScene;
  static inline engine::Event<std::string> OnSceneLoaded;
};

// The one way to change scene: waits for the assets asked for ahead, frees unused ones if told to, and loads.
class DunmoreSceneManager {
 public:
  static void LoadScene(const std::string& sceneName, bool unloadUnsedAssets = false);
  static void LoadScene(const std::string& sceneName, engine::LoadMode mode, bool unloadUnsedAssets);

  // The next change waits for this asset. A failed load is tried `tries` more times, then given up.
  template <engine::AssetHandle T>
  static void LoadAddressable(const std::string& key, int tries) {
    AssetRequested();
    engine::LoadAsset<T>(key).Then(engine::Forever(), [key, tries](const engine::Loaded<T>& loaded) {
      if (!loaded && tries > 0) LoadAddressable<T>(key, tries - 1);
      AssetArrived(key, static_cast<bool>(loaded));
    });
  }
  // The key is released at every later change.
  static void AddAddressableToRelease(const std::string& key);

  static std::string GetActiveScene() { return engine::Scenes::Active(); }
  // The scene that was active when the last change began.
  static std::string LastScene();
  // From 0 to 1 over a change, and 0 before the first.
  static float PercentageLoaded();

 private:
  static void AssetRequested();
  static void AssetArrived(const std::string& key, bool loaded);
};

}  // namespace moonmill
