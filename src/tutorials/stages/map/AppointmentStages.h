#pragma once

#include "progression/appointments/MapAppointmentsManager.h"
#include "progression/map/MapPanAndZoom.h"
#include "shop/reveal/GlimmetRevealPanel.h"
#include "tutorials/stages/TutorialStageWithPointerMap.h"

namespace moonmill {

// Waits until one of the map's timed rewards is collected.
class TutorialCollectMapAppointment : public TutorialStageWithPointerMap {
 public:
  std::string MapAppointmentId;

  void Fields(engine::Archive& archive) override {
    TutorialStageWithPointerMap::Fields(archive);
    archive("MapAppointmentId", MapAppointmentId);
  }

 private:
  void OnEnable() override {
    TutorialStageWithPointerMap::OnEnable();
    // The lesson shows the spot full and lets nothing else be tapped, so a clock set back since the timer
    // started must not leave it empty.
    if (const auto model = MapAppointmentsManager::Instance->GetAppointmentModel(MapAppointmentId))
      MapAppointmentsManager::MakeReady(*model);
    CompleteWhen(MapAppointmentsManager::OnMapAppointmentCollected,
                 [this](const std::string& id) { return id == MapAppointmentId; });
  }

  engine::Ref<engine::Camera> GetCameraToUse() const override { return MapCamera(); }
};

// Waits for the reveal of that reward to close, and frees the map.
class TutorialCollectMapAppointmentWait : public TutorialStage {
 private:
  void OnEnable() override {
    TutorialStage::OnEnable();
    GlimmetRevealPanel::OnRevealClosed.Add(this, &TutorialCollectMapAppointmentWait::RevealClosed);
  }

  void RevealClosed() {
    GlimmetRevealPanel::OnRevealClosed.RemoveAll(this);
    MapPanAndZoom::Instance->SetLock(false);
    HandleStageCompletion();
  }
};

}  // namespace moonmill
