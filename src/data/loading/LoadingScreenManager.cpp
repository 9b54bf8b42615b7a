/*
 * Drives the loading screen: its visibility, progress bar, player id and version label. Scene
 * events can show and hide it, and while it is visible each update gives the bar a weighted sum of
 * scene and dependency progress. That value does not fall until a hide or a new scene load resets
 * it. The first hide also marks the game as ready to play, which is logged and sent to analytics
 * once no logo is in the way.
 */
#include "data/loading/LoadingScreenManager.h"

#include <cmath>

#include "core/analytics/AnalyticsManager.h"
#include "core/configuration/SdkManager.h"
#include "core/scenes/DunmoreSceneManager.h"
#include "core/startup/DependencyManager.h"
#include "data/player/PlayerEvents.h"
#include "data/player/PlayerManager.h"
#include "engine/scene/Engine.h"
#include "engine/text/Strings.h"

namespace moonmill {
namespace {

// A NaN in one part would make the whole sum NaN, and std::max would then keep the old value, so
// progress in the other part would be lost as well.
float NumberOrZero(float value) { return std::isnan(value) ? 0 : value; }

}  // namespace

void LoadingScreenManager::Fields(engine::Archive& archive) {
  archive("WaitForLogos", WaitForLogos);
  archive("Background", Background);
  archive("PlayerIdLabel", PlayerIdLabel);
  archive("EnvironmentLabel", EnvironmentLabel);
  archive("DependencyPercentageWeight", DependencyPercentageWeight);
  archive("SceneloadPercentageWeight", SceneloadPercentageWeight);
  archive("Progress", Progress);
  archive("AutoShowOnSceneLoad", AutoShowOnSceneLoad);
  archive("AutoHideOnSceneDoneLoading", AutoHideOnSceneDoneLoading);
}

void LoadingScreenManager::ToggleBackground(bool visible) {
  _visible = visible;
  Background->SetActive(visible);
  if (visible) return;
  _highestProgress = 0;
  Progress->UpdateValues(0.0f, 1.0f, false, false, 0);
  // The exchange clears the flag, so later hides skip this block. If logos are still showing, the
  // announcement stays pending until HoldForLogos releases it.
  if (std::exchange(_firstHide, false)) {
    _readyUnannounced = true;
    if (!WaitForLogos) AnnounceReady();
  }
}

void LoadingScreenManager::HoldForLogos(bool hold) {
  WaitForLogos = hold;
  // Releasing the hold before the first hide announces nothing; the hide then does so itself.
  if (!hold && _readyUnannounced) AnnounceReady();
}

// Once the game shows and no logo covers it.
void LoadingScreenManager::AnnounceReady() {
  _readyUnannounced = false;
  const auto seconds = static_cast<float>(engine::Time::RealSeconds());
  engine::LogInfo("Ready to play");
  AnalyticsManager::Instance->TrackCustomEvent("TimeUntilLoadingHidden", {{"Time", seconds}});
}

// The subscriptions last until the screen is destroyed.
void LoadingScreenManager::OnEnable() {
  // Enabling the component again must not add the handlers twice, so only the first call gets past
  // this line.
  if (std::exchange(_subscribed, true)) return;
  SceneEvents::OnStartLoadingScene.Add(this, &LoadingScreenManager::OnStartLoadingScene);
  SceneEvents::OnSceneLoaded.Add(this, &LoadingScreenManager::OnSceneLoaded);
  PlayerEvents::OnPlayerInitialized.Add(this, &LoadingScreenManager::OnPlayerInitialized);
  PlayerManager::OnPlayerIdSet.Add(this, &LoadingScreenManager::OnPlayerIdSet);
}

void LoadingScreenManager::OnStart() {
  _environment = SdkManager::Instance->Configuration->Environment;
  PopulateEnvironmentLabel();
  // Sets only the flag, which lets OnUpdate start filling the bar; the background object is not
  // touched.
  _visible = true;
}

void LoadingScreenManager::OnUpdate() {
  if (!_visible || WaitForLogos) return;
  const float progress = HighestProgress();
  Progress->UpdateValues(progress, 1.0f, true, true, 0);
  PopulateLoadingProgressLabel(progress);
}

void LoadingScreenManager::PopulatePlayerIdLabel() { PlayerIdLabel->SetText(_playerId); }

void LoadingScreenManager::PopulateEnvironmentLabel() {
  EnvironmentLabel->SetText(engine::Format("v{0} {1}", engine::Engine::Options().Version, _environment));
}

void LoadingScreenManager::PopulateLoadingProgressLabel(float progress) {
  Progress->SetLabelValue(engine::Format("{0:P}", progress));
}

float LoadingScreenManager::HighestProgress() {
  const float steps = DependencyManager::Instance ? DependencyManager::Instance->PercentageLoaded() : 0;
  // With both weights at 0.5, a scene at 0.4 and steps at 0.8 give 0.2 + 0.4 = 0.6. If a later
  // frame comes to 0.5, the result is still 0.6, so the bar does not move back.
  const float progress = NumberOrZero(DunmoreSceneManager::PercentageLoaded() * SceneloadPercentageWeight) +
                         NumberOrZero(steps * DependencyPercentageWeight);
  return _highestProgress = std::max(_highestProgress, progress);
}

void LoadingScreenManager::OnStartLoadingScene() {
  // Reset even when the screen does not show itself, so that progress from the previous scene does
  // not hold the bar up during this load.
  _highestProgress = 0;
  if (AutoShowOnSceneLoad) ToggleBackground(true);
}

void LoadingScreenManager::OnSceneLoaded() {
  if (AutoHideOnSceneDoneLoading) ToggleBackground(false);
}

void LoadingScreenManager::OnPlayerInitialized() { OnPlayerIdSet(PlayerManager::Instance->GetPlayerId()); }

void LoadingScreenManager::OnPlayerIdSet(const std::string& playerId) {
  // An empty id is ignored, so the label keeps the last id it was given.
  if (playerId.empty()) return;
  _playerId = playerId;
  PopulatePlayerIdLabel();
}

}  // namespace moonmill
