/*
 * Runs one reward spot on the map. Initialization hands over the building, looks up the
 * appointment by id and links the button; from then on the circle redraws itself every second
 * until the reward is ready. The building decides whether the spot is unlocked, and the end of the
 * map's reveal copies that into the appointment's saved flag.
 */
#include "progression/appointments/MapGenerator.h"

#include "core/helpers/LogHelper.h"
#include "engine/ui/Localization.h"
#include "progression/appointments/CollectMapAppointmentButton.h"
#include "progression/appointments/MapAppointmentsManager.h"
#include "progression/map/ShowMapAnimationSequence.h"
#include "shop/reveal/GlimmetRevealPanel.h"
#include "tutorials/TutorialHandler.h"
#include "tutorials/TutorialsManager.h"

namespace moonmill {

namespace {

// The tutorial points at a full circle, even when the reward was taken just before it began.
bool IsTutorialPointingAtSpot() {
  const auto tutorials = TutorialsManager::Instance;
  return tutorials->TutorialRunning() == "06_MapAppointments" && tutorials->StageRunning() == "06_01";
}

}  // namespace

void MapGenerator::Fields(engine::Archive& archive) {
  archive("Id", Id);
  archive("CollectButtonContent", CollectButtonContent);
  archive("CircleFill", CircleFill);
  archive("CollectButton", CollectButton);
}

void MapGenerator::OnCreate() {
  ShowMapAnimationSequence::OnMapRevealSequenceComplete.Add(this, &MapGenerator::OnMapRevealed);
}

// The building is stored first, because IsUnlocked depends on it and answers false with a warning
// without one.
void MapGenerator::InitializeMapGenerator(engine::Ref<MapMainBuilding> mainBuilding) {
  _mainBuilding = mainBuilding;
  Connect();
  EnableCollectButton(_appointmentModel && IsUnlocked());
}

void MapGenerator::Connect() {
  _appointmentModel = MapAppointmentsManager::Instance->GetAppointmentModel(Id);
  CollectButton->InitializeCollect(this);
}

void MapGenerator::EnableCollectButton(bool enable) {
  CollectButtonContent->SetActive(enable);
  UpdateProgression();
}

bool MapGenerator::IsUnlocked() const {
  if (_mainBuilding) return _mainBuilding->IsUnlocked();
  LogHelper::LogWarning(
      "Unable to check if the appointment is unlocked. Null main building instance reference");
  return false;
}

float MapGenerator::GetTimeRemaining() const {
  // The 0 for a missing appointment also keeps ShowRefill from reaching for its refill time.
  return _appointmentModel ? MapAppointmentsManager::GetTimeLeft(*_appointmentModel) : 0;
}

bool MapGenerator::TryCollect() {
  if (IsUnlocked() && CanCollect()) {
    MapAppointmentsManager::Instance->CollectAppointment(*_appointmentModel, true);
    UpdateProgression();
  }
  // Asked again after the collection, so the answer tells whether the spot can still be collected,
  // not whether it just was.
  return IsUnlocked() && CanCollect();
}

void MapGenerator::UpdateProgression() {
  ShowRefill(GetTimeRemaining());
  // Must follow ShowRefill, which sets the fill itself.
  if (IsTutorialPointingAtSpot()) CircleFill->FillAmount = 1;
}

void MapGenerator::ShowRefill(float secondsLeft) {
  // Cancelled first, so that a redraw from elsewhere replaces the pending one and does not start a
  // second chain.
  _nextUpdate.Cancel();
  if (secondsLeft <= 0) {
    CircleFill->FillAmount = 1;
    return;
  }
  // With 75 of 300 seconds left the circle is filled to 0.75. More time left than the refill takes
  // would go below 0 and is clamped.
  CircleFill->FillAmount = engine::Clamp01(1 - secondsLeft / static_cast<float>(_appointmentModel->Time));
  _nextUpdate = CallAfter(1, [this] { UpdateProgression(); });
}

std::string MapGenerator::LocalizedName() const { return engine::Localization::Get("MapAppointments_" + Id); }

void MapGenerator::OnMapRevealed() {
  // The saved flag makes the announcement happen once, not at every reveal.
  if (!_appointmentModel || !IsUnlocked() ||
      MapAppointmentsManager::IsAppointmentUnlocked(*_appointmentModel))
    return;
  // Set before the scheduling below, which counts only unlocked appointments.
  MapAppointmentsManager::SetAppointmentUnlocked(*_appointmentModel);
  MapAppointmentsManager::OnMapAppointmentUnlocked.Raise(Id);
  MapAppointmentsManager::Instance->TryScheduleLocalNotification();

  // Only for show: nothing is granted.
  TransactionResultModel spot;
  spot.Items.emplace_back().Name = Id;
  GlimmetRevealPanel::Show(spot, PanelBehavior::RemoveFromStack, {}, {{Id, LocalizedName()}});
}

}  // namespace moonmill
