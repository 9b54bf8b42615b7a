#pragma once

#include "core/pools/ObjectPool.h"
#include "core/widgets/FloatingButton.h"
#include "progression/appointments/MapGenerator.h"

namespace moonmill {

// Collects a spot's reward, and says how long the next will take.
class CollectMapAppointmentButton : public FloatingButton {
 public:
  // Holds the message.
  engine::Ref<ObjectPool> Pool;

  void Fields(engine::Archive& archive) override;
  void InitializeCollect(engine::Ref<MapGenerator> mapGenerator) { _mapGenerator = mapGenerator; }

 protected:
  bool CanClick() override { return _mapGenerator->TryCollect(); }
  void ClickedFail() override;

  engine::Ref<MapGenerator> _mapGenerator;
};

// Opens the map's offer until the spot has been bought.
class CollectSpecialMapAppointmentButton : public CollectMapAppointmentButton {
 protected:
  bool CanClick() override;
};

}  // namespace moonmill
