/*
 * Each time a reveal closes, checks whether a pack is due: the player is on the first level, meets
 * the pack's own condition, has not bought it and has not been shown it. A pack that is due waits
 * in the panel manager until nothing else is showing, and then its panel is queued. The subclasses
 * supply the condition and any preparation.
 */
#include "shop/offers/PackSurface.h"

#include "core/panels/PanelGameObject.h"
#include "factory/generators/GeneratorManager.h"
#include "progression/ProgressionManager.h"
#include "progression/TutorialGate.h"
#include "shell/dialogs/PanelManagerInstance.h"
#include "shell/navigation/NavigationHud.h"
#include "shop/catalogue/ShopManager.h"
#include "shop/offers/MapOfferDialog.h"
#include "shop/offers/PopupRecord.h"
#include "shop/reveal/GlimmetRevealPanel.h"

namespace moonmill {

namespace {

// Behind whatever else waits to be shown.
constexpr int PackPriority = -10;

}  // namespace

void PackSurface::OnEnable() { GlimmetRevealPanel::OnRevealClosed.Add(this, &PackSurface::RevealClosed); }

void PackSurface::OnDisable() { GlimmetRevealPanel::OnRevealClosed.RemoveAll(this); }

void PackSurface::RevealClosed() {
  // Levels count from 0 here.
  if (ProgressionManager::Instance->GetCurrentProgressionLevelNumber() != 0 || !IsPlayerReady()) return;
  if (ShopManager::WasPurchased(_packId) || PopupRecord::TimesShown(_packId) != 0) return;
  PanelManagerInstance::Instance->ShowWhenNothingShowing({this, &PackSurface::ShowPack}, PackPriority);
}

void PackSurface::ShowPack() {
  const auto prepare = [this](PanelGameObject* panel) {
    // Recorded only when the panel is being prepared, so a pack that is still waiting its turn
    // does not yet count as shown.
    PopupRecord::MarkShown(_packId);
    BeforeShow();
    // Initialize also reports the offer as shown, so it belongs here and not at the time of the
    // request. A panel without a MapOfferDialog skips it.
    if (const auto offer = panel->Object().Get<MapOfferDialog>()) offer->Initialize();
  };
  PanelsEvents::ShowPanel(_panelName, PanelBehavior::Queue, {this, prepare});
}

bool SurfaceStarterPack::IsPlayerReady() const {
  return TutorialGate::IsCompleted(TutorialGate::Ads) &&
         PlayerManager::Instance->GetFlag("DialogSequence_02");
}

void SurfaceStarterPack::BeforeShow() { NavigationHud::Instance->ForceRefreshHud(); }

// Owning a single "generator_4" is enough.
bool SurfaceEpicManagerPack::IsPlayerReady() const {
  return GeneratorManager::Instance->GetGeneratorAmount("generator_4") > 0;
}

}  // namespace moonmill
