/*
 * Runs the timed offer at one machine, from the manager's event to its end. `PockleReady` starts
 * the countdown, `OnLateUpdate` drains it, and each ending goes through `DisableTimer`, which
 * tells the manager so that it can plan the next offer. `_secondsLeft` holds a value only while an
 * offer runs. `InitializeUpgradePockleWithAd` must come before the first event, since showing or
 * hiding the button calls `_onStateChange` unchecked.
 */
#include "ads/pockles/UpgradePockleAdGameplay.h"

#include "ads/ColorRamp.h"
#include "ads/pockles/UpgradePockleAdDialog.h"
#include "ads/pockles/UpgradePockleWithAdManager.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/format/FormatHelper.h"
#include "core/panels/PanelGameObject.h"
#include "core/panels/PanelsEvents.h"
#include "factory/generators/GeneratorManager.h"
#include "shell/pointers/PointerIndicatorsManager.h"
#include "telemetry/abtests/AbTestManager.h"
#include "workers/PocklesManager.h"

namespace moonmill {

void UpgradePockleAdGameplay::Fields(engine::Archive& archive) {
  archive("FillColors", FillColors);
  archive("FloatingButton", FloatingButton);
  archive("RegularButton", RegularButton);
  archive("PockleUpgradeButton", PockleUpgradeButton);
  archive("PockleUpgradeButtonTimerText", PockleUpgradeButtonTimerText);
  archive("PockleUpgradeAdSlider", PockleUpgradeAdSlider);
  archive("FloatingButtonPointerTarget", FloatingButtonPointerTarget);
  archive("RegularButtonPointerTarget", RegularButtonPointerTarget);
  archive("ButtonRotationTransform", ButtonRotationTransform);
  archive("ButtonRotationTarget", ButtonRotationTarget);
  archive.Action("OpenPockleWithAdPopup", &UpgradePockleAdGameplay::OpenPockleWithAdPopup);
}

void UpgradePockleAdGameplay::OnEnable() {
  UpgradePockleWithAdManager::OnPockleReadyForUpgradeAd.Add(this, &UpgradePockleAdGameplay::PockleReady);
  PocklesManager::OnPockleLevelUp.Add(this, &UpgradePockleAdGameplay::PockleLeveledUp);
  PocklesManager::OnPockleChanged.Add(this, &UpgradePockleAdGameplay::PockleChanged);
  // The handler takes no generator name, so the first purchase of any generator ends a visible
  // offer.
  GeneratorManager::OnGeneratorFirstPurchase.Add(this, &UpgradePockleAdGameplay::EndOfferEarly);
}

void UpgradePockleAdGameplay::OnDisable() {
  UpgradePockleWithAdManager::OnPockleReadyForUpgradeAd.RemoveAll(this);
  PocklesManager::OnPockleLevelUp.RemoveAll(this);
  PocklesManager::OnPockleChanged.RemoveAll(this);
  GeneratorManager::OnGeneratorFirstPurchase.RemoveAll(this);
}

void UpgradePockleAdGameplay::InitializeUpgradePockleWithAd(const std::string& pockleId,
                                                            const std::string& generatorName,
                                                            engine::Callback<> onStateChange) {
  _pockleId = pockleId;
  _generatorName = generatorName;
  _onStateChange = std::move(onStateChange);
}

bool UpgradePockleAdGameplay::UsesRegularButton() { return AbTestManager::Instance->UseButtonForAdUpgrade(); }

void UpgradePockleAdGameplay::PockleReady(const std::string& pockleId) {
  // The event reaches every such button; only the one with this Pockle answers.
  if (pockleId != _pockleId) return;
  _secondsLeft = static_cast<float>(UpgradePockleWithAdManager::Instance->StayTime());
  SetLateUpdating(true);
  SetButtonShown(true);
  ShowTimeLeft();
  // A pointer left from an earlier offer goes before its reference is overwritten.
  DisposePointer();
  _pointerIndicator = PointerIndicatorsManager::Instance->AddPointer<PocklesUpgradePointerIndicator>();
  // The offer runs on without a pointer if none was added.
  if (!_pointerIndicator) return;
  const auto target = UsesRegularButton() ? RegularButtonPointerTarget : FloatingButtonPointerTarget;
  _pointerIndicator->Initialize(target, _pockleId, PockleUpgradeAdSlider, *_secondsLeft);
}

void UpgradePockleAdGameplay::OnLateUpdate() {
  // `DisableTimer` only clears the time; the updates switch themselves off here on the next frame.
  if (!_secondsLeft) return SetLateUpdating(false);
  *_secondsLeft -= engine::Time::Delta();
  if (*_secondsLeft > 0) return ShowTimeLeft();
  // Only an offer that ran out gets here. `EndOfferEarly` calls `DisableTimer` directly and tracks
  // nothing.
  if (!UsesRegularButton())
    AnalyticsManager::Instance->TrackCustomEvent("POCKLE_AD_PRESSED",
                                                 {{"pockle_id", _pockleId}, {"result", false}});
  DisableTimer();
}

// The pointer mirrors the ring, so that drains in both variants.
void UpgradePockleAdGameplay::ShowTimeLeft() {
  // With a stay of 60 seconds and 45 left, the share is 0.75: the ring is three quarters full, and
  // with four colours the ramp is read at 0.25 * 4 = 1.
  const float share = engine::InverseLerp(
      0, static_cast<float>(UpgradePockleWithAdManager::Instance->StayTime()), *_secondsLeft);
  PockleUpgradeAdSlider->FillAmount = share;
  PockleUpgradeAdSlider->Color = ColorAlong(FillColors, (1 - share) * static_cast<float>(FillColors.size()));
  if (!UsesRegularButton()) return;
  PockleUpgradeButtonTimerText->SetText(
      "<sprite name=ads>" + FormatHelper::Instance->FormatTimer(static_cast<double>(*_secondsLeft)));
}

void UpgradePockleAdGameplay::PockleLeveledUp(const std::string& pockleId) {
  if (pockleId == _pockleId) EndOfferEarly();
}

// The countdown runs on, and ends the offer.
void UpgradePockleAdGameplay::PockleChanged(const std::string& generatorName, const std::string& pockleId) {
  if (generatorName != _generatorName) return;
  _pockleId = pockleId;
  // Once the button is hidden `IsActive` is false, so `EndOfferEarly` no longer acts and only the
  // countdown can finish the offer.
  if (IsActive()) SetButtonShown(false);
}

void UpgradePockleAdGameplay::EndOfferEarly() {
  if (!IsActive()) return;
  // Sends the next scan back to the first position. An offer that runs out leaves the index alone,
  // so the scan goes on to the next machine.
  UpgradePockleWithAdManager::Instance->ResetPockleUpgradeIndex();
  DisableTimer();
}

void UpgradePockleAdGameplay::DisableTimer() {
  _secondsLeft.reset();
  SetButtonShown(false);
  DisposePointer();
  // The manager is told last, when the time, button and pointer of this offer are already gone.
  UpgradePockleWithAdManager::Instance->PockleAdUpgradeTimerExpired();
}

void UpgradePockleAdGameplay::DisposePointer() {
  // The reference is emptied first, so a repeated call finds nothing to dispose.
  if (const auto pointer = std::exchange(_pointerIndicator, {})) pointer->DisposePointer();
}

// In the regular variant two buttons swap places, so one of them is always left showing. The
// floating button has no counterpart.
void UpgradePockleAdGameplay::SetButtonShown(bool shown) {
  if (UsesRegularButton()) {
    RegularButton->SetActive(shown);
    PockleUpgradeButton->SetActive(!shown);
  } else {
    FloatingButton->SetActive(shown);
  }
  _onStateChange();
}

void UpgradePockleAdGameplay::OpenPockleWithAdPopup() {
  // The id is copied, so the dialog opens for the Pockle of this press even if `PockleChanged`
  // replaces `_pockleId` before it runs.
  const auto initialize = [pockleId = _pockleId](PanelGameObject* panel) {
    panel->Object().Get<UpgradePockleAdDialog>()->InitializeUpgradePockleAd(pockleId);
  };
  PanelsEvents::ShowPanel("UpgradePockleAd", PanelBehavior::KeepInStack, {this, initialize});
}

void UpgradePockleAdGameplay::Rotate() {
  // Both ends are optional; without either the rotation stays as it is.
  if (!ButtonRotationTransform || !ButtonRotationTarget) return;
  const engine::Vec3 direction =
      ButtonRotationTarget->WorldPosition() - ButtonRotationTransform->WorldPosition();
  ButtonRotationTransform->SetRotation(GetAngleFromVectorFloat({direction.X, direction.Y}));
}

float UpgradePockleAdGameplay::GetAngleFromVectorFloat(engine::Vec2 direction) const {
  // `atan2` gives -180 to 180 degrees, so negative angles are moved up a full turn: straight down,
  // (0, -1), gives -90 and becomes 270.
  const float degrees = engine::ToDegrees(std::atan2(direction.Y, direction.X));
  return degrees < 0 ? degrees + 360 : degrees;
}

}  // namespace moonmill
