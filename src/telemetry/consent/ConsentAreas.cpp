/*
 * Stores each consent in the preferences and runs the popup that asks for it.
 * `ShowPopupWithResult` does the work: it opens the popup on its own canvas, waits, saves the
 * answer and cleans up. The two `ShowPopupAsync` versions wrap it for callers who only need to
 * know that it has closed.
 */
#include "telemetry/consent/ConsentAreas.h"

#include "engine/platform/Preferences.h"
#include "engine/text/Strings.h"

namespace moonmill {

bool AConsentArea::Consent() {
  // The preferences are read once; with nothing stored, the area's default applies.
  if (!_cachedConsent)
    _cachedConsent = engine::Preferences::GetInt(PlayerPrefsKey(), DefaultConsent() ? 1 : 0) == 1;
  return *_cachedConsent;
}

void AConsentArea::SetConsent(bool consent) {
  engine::Preferences::SetInt(PlayerPrefsKey(), consent ? 1 : 0);
  _cachedConsent = consent;
}

UserConsentTracker& AConsentArea::Tracker() const {
  return *engine::Ref(_settings->Tracker.get()).As<UserConsentTracker>();
}

engine::Reply<> AConsentArea::ShowPopupAsync() {
  const engine::Reply<> closed;
  ShowPopupWithResult().Then(this, [closed] { closed.Deliver({}); });
  return closed;
}

engine::Reply<EConsent> AConsentArea::ShowPopupWithResult() {
  UserConsentDebug::Log(LogName() + " shown");
  OnOpen.Raise();
  const auto canvas = engine::Instantiate(_settings->Canvas);
  canvas->Name = "User Consent Canvas";
  const auto popup = engine::Instantiate(_popup, canvas)->Get<AUserConsentPopup>();

  const engine::Reply<EConsent> result;
  // The answer is saved before `OnClose` and the reply go out, so listeners already read the new
  // `Consent()`. `CANCEL` leaves the earlier answer as it was.
  popup->WaitUntilClosed().Then(&*popup, [this, canvas, popup, result] {
    if (popup->Consent != EConsent::CANCEL) SetConsent(popup->Consent == EConsent::ACCEPT);
    UserConsentDebug::Log(
        engine::Format("{0} button pressed: {1}", LogName(), engine::EnumName(popup->Consent)));
    engine::Destroy(canvas);
    OnClose.Raise();
    result.Deliver(popup->Consent);
  });
  return result;
}

engine::Reply<> PersonalizedAds::ShowPopupAsync() {
  const engine::Reply<> closed;
  Tracker().OnAdsPersonalizationPopupShown();
  ShowPopupWithResult().Then(this, [this, closed](EConsent answer) {
    // The tracker gets the answer's name in lower case.
    Tracker().OnAdsPersonalizationButtonPressed(engine::ToLower(engine::EnumName(answer)));
    closed.Deliver({});
  });
  return closed;
}

}  // namespace moonmill
