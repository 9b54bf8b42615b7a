#pragma once

#include "core/startup/Singleton.h"
#include "core/widgets/ProgressBar.h"
#include "engine/ui/Label.h"

namespace moonmill {

// Covers the game while it loads, with one bar for the scene and its loading steps that never moves back.
class LoadingScreenManager : public Singleton<LoadingScreenManager> {
 public:
  // While set, the bar stands still, and the game is not called ready to play.
  bool WaitForLogos = false;
  engine::Ref<engine::SceneObject> Background;
  engine::Ref<engine::Label> PlayerIdLabel;
  engine::Ref<engine::Label> EnvironmentLabel;
  float DependencyPercentageWeight = 0.7f;
  float SceneloadPercentageWeight = 0.3f;
  engine::Ref<ProgressBar> Progress;
  bool AutoShowOnSceneLoad = true;
  bool AutoHideOnSceneDoneLoading = false;

  void Fields(engine::Archive& archive) override;

  virtual void ToggleBackground(bool visible);
  void HoldForLogos(bool hold);
  bool Visible() const { return _visible; }

 protected:
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;

  virtual void PopulatePlayerIdLabel();
  virtual void PopulateEnvironmentLabel();
  virtual void PopulateLoadingProgressLabel(float progress);

  // Takes in how far the loading is now, and gives the furthest it has been since it began.
  float HighestProgress();

 private:
  void OnStartLoadingScene();
  void OnSceneLoaded();
  void OnPlayerInitialized();
  void OnPlayerIdSet(const std::string& playerId);
  void AnnounceReady();

  std::string _environment;
  std::string _playerId;
  float _highestProgress = 0;
  bool _firstHide = true;
  bool _readyUnannounced = false;
  bool _visible = false;
  bool _subscribed = false;
};

}  // namespace moonmill
