/*
 * Runs the button over a decoration slot: it appears in the decoration mode, hides while a
 * decoration is selected, and on a tap either opens the picker or explains the lock. Events drive
 * its visibility and its icon separately, while a tap checks the prerequisites again for itself.
 * The explanation is a hint bubble, which is then shifted to fit the screen.
 */
#include "progression/decorations/BuildingDecorationButton.h"

#include <algorithm>

#include "core/prerequisites/PrerequisiteHelper.h"
#include "core/widgets/InfoBubbleManager.h"
#include "engine/scene/Engine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Localization.h"
#include "progression/decorations/DecorationsDialog.h"
#include "progression/decorations/DecorationsManager.h"
#include "shell/navigation/GameStateManager.h"
#include "shop/offers/MapOfferDialog.h"

namespace moonmill {

namespace {

// The map pans, so a slot may stand at the screen's edge: the hint slides along until it is inside the safe
// area, and its tail slides back to point at the slot.
void KeepOnScreen(engine::SceneObject& hint) {
  constexpr float MarginUnits = 24;
  constexpr float TailFromCorner = 60;
  const engine::Vec3 scale = hint.Scale();
  // Measured at full size, since the hint's current scale may differ, and then put back.
  hint.SetScale(engine::Vec3::All(1));
  const engine::Rect shown = engine::LocalToScreen(hint, engine::ViewOf(hint)).Bounds(hint.LocalRect());
  hint.SetScale(scale);
  // The width is a divisor below.
  if (shown.Width() <= 0) return;
  const float margin = MarginUnits * engine::Canvas::ScaleFactor();
  const engine::Rect safe = engine::Screen::SafeArea();
  // Positive moves right, negative left. With a safe edge at 0, a margin of 24 and the hint's left
  // side at 10, the result is 14 pixels to the right. If both sides stick out, the two terms work
  // against each other.
  const float pixels =
      std::max(0.0f, safe.Min.X + margin - shown.Min.X) - std::max(0.0f, shown.Max.X - (safe.Max.X - margin));
  // Converts screen pixels to the hint's own units: 14 pixels on a hint 300 units wide that covers
  // 600 pixels give a slide of 7.
  const float slide = pixels * hint.LocalRect().Width() / shown.Width();
  engine::Vec3 place = hint.LocalPosition();
  place.X += slide;
  hint.SetLocalPosition(place);
  if (const auto tail = hint.Find("Tail")) {
    // A hint 300 wide lets the tail move 90 either way, so it stays off the corners. Under 120 the
    // reach is held at 0, which keeps the clamp's bounds in order and the tail in the middle.
    const float reach = std::max(0.0f, hint.LocalRect().Width() / 2 - TailFromCorner);
    engine::Vec3 tailPlace = tail->LocalPosition();
    tailPlace.X = std::clamp(-slide, -reach, reach);
    tail->SetLocalPosition(tailPlace);
  }
}

}  // namespace

void BuildingDecorationButton::Fields(engine::Archive& archive) {
  archive("IconImage", IconImage);
  archive("ButtonContent", ButtonContent);
  archive("FloatingEffect", FloatingEffect);
  archive.Action("ClickedDecorationsButton", &BuildingDecorationButton::ClickedDecorationsButton);
}

// Only stores the values; the icon follows at the next game state change or offer purchase.
void BuildingDecorationButton::Initialize(PrerequisiteList prerequisites, std::string decorationIndexId) {
  _prerequisites = std::move(prerequisites);
  DecorationIndexId = std::move(decorationIndexId);
}

void BuildingDecorationButton::OnEnable() {
  GameStateManager::OnGameStateChanged.Add(this, &BuildingDecorationButton::CheckUnlocked);
  GameStateManager::OnGameStateChanged.Add(this, &BuildingDecorationButton::ShowInDecorationMode);
  DecorationsManager::OnDecorationSelected.Add(this, [this] { ButtonContent->SetActive(false); });
  // Goes through the state check, so the end of a selection does not bring the button back outside
  // the decoration mode.
  DecorationsManager::OnDecorationUnselected.Add(this, &BuildingDecorationButton::ShowInDecorationMode);
  MapOfferDialog::OnPurchaseSuccessCallback.Add(this, &BuildingDecorationButton::CheckUnlocked);
  // The screen may have changed while the map was hidden.
  ShowInDecorationMode();
}

void BuildingDecorationButton::OnDisable() {
  // Removes both handlers that were added to this event.
  GameStateManager::OnGameStateChanged.RemoveAll(this);
  DecorationsManager::OnDecorationSelected.RemoveAll(this);
  DecorationsManager::OnDecorationUnselected.RemoveAll(this);
  MapOfferDialog::OnPurchaseSuccessCallback.RemoveAll(this);
}

void BuildingDecorationButton::ClickedDecorationsButton() {
  // Asked anew at the tap, so the outcome does not depend on how recently the icon was updated.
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
  const auto hint = InfoBubbleManager::Instance->TriggerInfoBubble(
      "HintBubble", DecorationIndexId, ButtonContent, engine::Localization::Get(LockedHintKey), 0, HintAbove);
  // There may be no bubble to move.
  if (hint) KeepOnScreen(*hint);
}

void BuildingDecorationButton::CheckUnlocked() {
  const bool unlocked = PrerequisiteHelper::CheckPrerequisites(_prerequisites);
  IconImage->Sprite = engine::Sprite(unlocked ? "deco_button_unlocked" : "deco_button_locked");
  // Switched on here but never off, even if a later check finds the slot locked.
  if (unlocked) FloatingEffect->SetEnabled(true);
}

void BuildingDecorationButton::ShowInDecorationMode() {
  ButtonContent->SetActive(GameStateManager::Instance->CurrentGameState() == GameState::DECORATION);
}

}  // namespace moonmill
