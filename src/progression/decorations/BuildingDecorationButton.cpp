#include "progression/decorations/BuildingDecorationButton.h"

#include "core/prerequisites/PrerequisiteHelper.h"
#include "core/widgets/InfoBubbleManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Localization.h"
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
  } else {
    SayWhyLocked();
  }
}

// The lock shakes, and a hint over it says what opens the slot.
void BuildingDecorationButton::SayWhyLocked() {
  constexpr float ShakeDegrees = 18;
  constexpr float ShakeSeconds = 0.4f;
  constexpr float HintAbove = 110;
  engine::PunchRotation(IconImage->Object(), ShakeDegrees, ShakeSeconds);
  InfoBubbleManager::Instance->TriggerInfoBubble("InfoBubble", DecorationIndexId, ButtonContent,
                                                 engine::Localization::Get(LockedHintKey), 0, HintAbove);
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
