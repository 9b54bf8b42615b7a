#pragma once

#include <optional>
#include <string>

#include "engine/Kernel.h"
#include "engine/ui/Image.h"
#include "progression/appointments/MapAppointmentsModel.h"
#include "progression/buildings/MapMainBuilding.h"

namespace moonmill {

class CollectMapAppointmentButton;

// The spot where a block's timed reward waits. One whose `Id` has no configuration never opens.
class MapGenerator : public engine::Component {
 public:
  std::string Id;
  // Shown while it is unlocked.
  engine::Ref<engine::SceneObject> CollectButtonContent;
  engine::Ref<engine::Image> CircleFill;
  engine::Ref<CollectMapAppointmentButton> CollectButton;

  void Fields(engine::Archive& archive) override;

  virtual void InitializeMapGenerator(engine::Ref<MapMainBuilding> mainBuilding);
  virtual bool IsUnlocked() const;
  virtual bool CanCollect() const { return _appointmentModel && GetTimeRemaining() <= 0; }
  // Fills the circle, and again each second until it is full.
  virtual void UpdateProgression();

  void EnableCollectButton(bool enable);
  float GetTimeRemaining() const;
  // Collects if it can, then answers whether it could again: false after a collection too.
  bool TryCollect();
  std::string LocalizedName() const;

 protected:
  void Connect();
  void ShowRefill(float secondsLeft);

  std::optional<MapAppointmentModel> _appointmentModel;

 private:
  void OnCreate() override;
  void OnMapRevealed();

  engine::Ref<MapMainBuilding> _mainBuilding;
  engine::DelayedCall _nextUpdate;
};

}  // namespace moonmill
