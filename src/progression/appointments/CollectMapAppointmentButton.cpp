/*
 * Decides what a tap on a map spot does. The plain button tries to collect, and its failure
 * handler floats the remaining time over the button; the special one shows an offer while its spot
 * is locked.
 */
#include "progression/appointments/CollectMapAppointmentButton.h"

#include "core/format/FormatHelper.h"
#include "core/widgets/FloatingText.h"
#include "engine/ui/Localization.h"
#include "progression/appointments/MapSpecialBuilding.h"
#include "tutorials/TutorialsManager.h"

namespace moonmill {

void CollectMapAppointmentButton::Fields(engine::Archive& archive) {
  FloatingButton::Fields(archive);
  archive("Pool", Pool);
}

void CollectMapAppointmentButton::ClickedFail() {
  if (TutorialsManager::Instance->TutorialRunning() == "06_MapAppointments") return;
  const auto message = Pool->GetObjectForType("FloatingAppointmentMessage", Object());
  // With no message object from the pool, the tap passes silently.
  if (!message) return;
  message->SetScale(engine::Vec3::All(1));
  message->SetWorldPosition(Object().WorldPosition());
  const std::string time =
      FormatHelper::Instance->FormatTimer(static_cast<double>(_mapGenerator->GetTimeRemaining()));
  message->Get<FloatingText>()->InitializeFloatingText(
      engine::Localization::Format("FloatingAppointmentMessage_TimeRemaining", time), Pool);
}

bool CollectSpecialMapAppointmentButton::CanClick() {
  // Tested before the lock, so a spot without an opening item refuses either way.
  if (!MapSpecialGenerator::FindOpeningItem(_mapGenerator->Id)) return false;
  if (_mapGenerator->IsUnlocked()) return _mapGenerator->TryCollect();
  MapSpecialBuilding::ShowOffer(this);
  // Showing the offer counts as a successful click.
  return true;
}

}  // namespace moonmill
