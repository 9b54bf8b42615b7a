/*
 * Once everything has loaded, a routine tells the map flow that the loading screen is hidden while
 * its background is still up, waits for the end of the frame, then removes it and reports the
 * menu.
 */
#include "shell/loading/HideLoadingScreen.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/startup/DependencyManager.h"
#include "data/loading/LoadingScreenManager.h"
#include "progression/map/MapFlowManager.h"

namespace moonmill {

void HideLoadingScreen::OnEnable() {
  DependencyManager::OnEverythingLoaded.Add(this, &HideLoadingScreen::DoHide);
}

void HideLoadingScreen::OnDisable() { DependencyManager::OnEverythingLoaded.RemoveAll(this); }

engine::Routine HideLoadingScreen::Hide() {
  MapFlowManager::Instance->LoadingScreenHidden();
  co_await engine::EndOfFrame();
  LoadingScreenManager::Instance->ToggleBackground(false);
  AnalyticsManager::Instance->TrackCustomEvent("MMENU_SCREEN_SHOWN");
}

}  // namespace moonmill
