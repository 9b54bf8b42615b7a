/*
 * Builds the shop when loading ends, opens and closes its content object, and announces whether
 * the daily free item can be had. PopulateShop fills the section list, prepares the scroller and
 * makes the first status check. CheckFreeItemStatus then books itself again for midnight while the
 * item is not ready, and also runs after a purchase, a time travel or a resume.
 */
#include "shop/screen/GlimmetShopDialog.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/helpers/LogHelper.h"
#include "core/layout/LayoutRebuilder.h"
#include "core/startup/DependencyManager.h"
#include "data/player/PlayerManager.h"
#include "shop/cards/GlimmetShopGridItemFreeDaily.h"
#include "shop/cards/ShopParts.h"

namespace moonmill {

void GlimmetShopDialog::Fields(engine::Archive& archive) {
  ShopDialog::Fields(archive);
  archive("ShopContent", ShopContent);
  archive("SectionsParent", SectionsParent);
  archive("Scroller", Scroller);
}

void GlimmetShopDialog::OnCreate() {
  Singleton::OnCreate();
  // The base class subscribes in OnEnable, which this class overrides with an empty body, so
  // building the shop depends on this subscription and does not wait for the screen to be enabled.
  DependencyManager::OnEverythingLoaded.Add(this, &GlimmetShopDialog::PopulateShop);
  GlimmetShopGridItem::OnShopGridItemPurchasedSuccessfully.Add(this,
                                                               &GlimmetShopDialog::FreeDailyItemPurchased);
  PlayerManager::OnTimeTravelApplied.Add(this, &GlimmetShopDialog::TimeTravelApplied);
}

void GlimmetShopDialog::OnPause(bool paused) {
  // The delayed check stood still while the clock went on, perhaps past midnight.
  if (!paused && _freeDailyCard) CheckFreeItemStatus();
}

void GlimmetShopDialog::PopulateShop() {
  if (!SectionsParent)
    LogHelper::LogWarning("Unable to populate shop. Null inspector reference for the sections container");
  AddSections(SectionsParent);
  // Comes after AddSections, because the scroller collects the sections that exist at this moment.
  if (Scroller) Scroller->Initialize();
  CheckFreeItemStatus();
  OnShopPopulated.Raise();
}

void GlimmetShopDialog::CheckFreeItemStatus() {
  if (!_freeDailyCard)
    return LogHelper::LogWarning("Unable to check if the free item status. Null instance reference");
  // Drops a check still waiting for midnight, so repeated calls leave at most one pending.
  CancelCalls(&GlimmetShopDialog::CheckFreeItemStatus);
  // No timer is set while the item is ready; the purchase event brings the next check.
  if (_freeDailyCard->ShouldBeActiveToBuy()) return OnFreeItemReady.Raise();
  OnFreeItemNotReady.Raise();
  CallAfter(static_cast<double>(ShopParts::SecondsToMidnight()), &GlimmetShopDialog::CheckFreeItemStatus);
}

void GlimmetShopDialog::OpenDialog() {
  if (!ShopContent)
    return LogHelper::LogWarning("Unable to open the shop dialog content. Null reference in the inspector");
  // The shop's tab calls this whenever it refreshes while selected and unlocked, so an open shop
  // must return here or OnPanelOpen would be raised again.
  if (ShopContent->ActiveSelf()) return;
  ShopContent->SetActive(true);
  // Left to itself, the list would be laid out only after its first frame had been drawn.
  if (SectionsParent) LayoutRebuilder::ForceRebuildLayoutImmediate(*SectionsParent);
  OnPanelOpen.Raise();
}

void GlimmetShopDialog::CloseDialog() {
  ShopParts::Show(ShopContent, false,
                  "Unable to close the shop dialog content. Null reference in the inspector");
}

bool GlimmetShopDialog::IsDialogOpen() const {
  if (ShopContent) return ShopContent->ActiveSelf();
  LogHelper::LogWarning("Unable to check if the shop dialog is open or not. Null reference in the inspector");
  return false;
}

void GlimmetShopDialog::ScrollToSection(const std::string& sectionId, const std::string& origin) {
  Origin = origin;
  // The visit is recorded even when there is no scroller to move the list.
  AnalyticsManager::Instance->TrackCustomEvent("SHOP_SCREEN_SHOWN", {{"from", origin}});
  if (Scroller) Scroller->ScrollToSection(sectionId);
}

}  // namespace moonmill
