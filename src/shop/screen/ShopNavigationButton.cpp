/*
 * Draws the shop's tab and drives the shop screen from the game state. A tap only changes that
 * state; Refresh reads it back, picks the look to show and opens or closes the dialog to match.
 */
#include "shop/screen/ShopNavigationButton.h"

#include "progression/TutorialGate.h"
#include "shell/navigation/GameStateManager.h"
#include "shop/screen/GlimmetShopDialog.h"
#include "tutorials/TutorialsManager.h"

namespace moonmill {

void ShopNavigationButton::Fields(engine::Archive& archive) {
  NavigationButton::Fields(archive);
  archive("IsSelectedButton", IsSelectedButton);
  archive("Normal", Normal);
  archive("Selected", Selected);
  archive("Content", Content);
  archive("LockedContent", LockedContent);
}

void ShopNavigationButton::OnClick() {
  if (!IsSelected() && !IsLocked()) GameStateManager::Instance->ChangeGameState(GameState::SHOP);
}

void ShopNavigationButton::Refresh() {
  // A bar without a LockedContent object gets the ordinary looks even while the shop is locked.
  const bool locked = LockedContent && IsLocked();
  const bool selected = IsSelected();
  Content->SetActive(ShouldBeActive());
  if (LockedContent) LockedContent->SetActive(locked);
  Normal->SetActive(!locked && !selected);
  if (!locked) {
    Selected->SetActive(selected);
    const auto shop = GlimmetShopDialog::Instance;
    selected ? shop->OpenDialog() : shop->CloseDialog();
  }
  // With IsSelectedButton true, an active tab passes false only while the shop is the current
  // state; with it false, only while it is not. An inactive tab passes true in both cases.
  RebuildBar(!ShouldBeActive() || selected != IsSelectedButton);
}

bool ShopNavigationButton::IsSelected() const {
  return GameStateManager::Instance->CurrentGameState() == GameState::SHOP;
}

bool ShopNavigationButton::ShouldBeActive() const {
  return TutorialsManager::Instance->IsStageCompleted("01_FTUE", 2);
}

bool ShopNavigationButton::IsLocked() { return !TutorialGate::IsCompleted(TutorialGate::Ads); }

}  // namespace moonmill
