#include "progression/decorations/BuildingDecorationButton.h"

#include "core/prerequisites/PrerequisiteHelper.h"
#include "progression/decorations/DecorationsDialog.h"
#include "progression/decorations/DecorationsManager.h"
#include "shell/navigation/GameStateManager.h"
#include "shop/offers/MapOfferDialog.h"

namespace moonmill {

void BuildingDecorationButton::Fields(engine::Archive& archive) {
  archive("IconImage", IconImage);
  archive("ButtonContent", ButtonContent);
  archive("FloatingEffect", FloatingEffect);
  archive.Action("ClickedDecorationsButton", &BuildingDecorationButton::ClickedDecorationsButton);
}

void BuildingDecorationButton::Initialize(PrerequisiteList prerequisites, std::string decorationIndexId) {
  _prerequisites = std::move(prerequisites);
  DecorationIndexId = std::move(decorationIndexId);
}

void BuildingDecorationButton::OnEnable() {
  GameStateManager::OnGameStateChanged.Add(this, &BuildingDecorationButton::CheckUnlocked);
  GameStateManager::OnGameStateChanged.Add(this, &BuildingDecorationButton::ShowInDecorationMode);
  DecorationsManager::OnDecorationSelected.Add(this, [this] { ButtonContent->SetActive(false); });
  DecorationsManager::OnDecorationUnselected.Add(this, &BuildingDecorationButton::ShowInDecorationMode);
  MapOfferDialog::OnPurchaseSuccessCallback.Add(this, &BuildingDecorationButton::CheckUnlocked);
  // The screen may have changed while the map was hidden.
  ShowInDecorationMode();
}

void BuildingDecorationButton::OnDisable() {
  GameStateManager::OnGameStateChanged.RemoveAll(this);
  DecorationsManager::OnDecorationSelected.RemoveAll(this);
  DecorationsManager::OnDecorationUnselected.RemoveAll(this);
  MapOfferDialog::OnPurchaseSuccessCallback.RemoveAll(this);
}

void BuildingDecorationButton::ClickedDecorationsButton() {
  if (PrerequisiteHelper::CheckPrerequisites(_prerequisites)) {
    DecorationsDialog::Instance->OpenDecorationsDialog(DecorationIndexId, Object());
  }
}

void BuildingDecorationButton::CheckUnlocked() {
  const bool unlocked = PrerequisiteHelper::CheckPrerequisites(_prerequisites);
  IconImage->Sprite = engine::Sprite(unlocked ? "deco_button_unlocked" : "deco_button_locked");
  if (unlocked) FloatingEffect->SetEnabled(true);
}

void BuildingDecorationButton::ShowInDecorationMode() {
  ButtonContent->SetActive(GameStateManager::Instance->CurrentGameState() == GameState::DECORATION);
}

}  // namespace moonmill
