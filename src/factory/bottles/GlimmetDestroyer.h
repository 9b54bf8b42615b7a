#pragma once

#include "engine/Kernel.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contacts.h"

namespace moonmill {

// The trigger under the neck that eats every piece, and taps the bottle itself when they are stuck.
class GlimmetDestroyer : public engine::Component, public engine::TriggerListener {
 public:
  int MinAmountGlimmetForAutotap = 5;
  float TimeWithoutAutotap = 1;
  float WaitBetweenTaps = 0.05f;

  void Fields(engine::Archive& archive) override {
    archive("MinAmountGlimmetForAutotap", MinAmountGlimmetForAutotap);
    archive("TimeWithoutAutotap", TimeWithoutAutotap);
    archive("WaitBetweenTaps", WaitBetweenTaps);
  }

  void OnTriggerEnter(engine::Collider& other) override;

 private:
  void OnEnable() override;
  void OnDisable() override;

  void StartStuckCheck() { StartRoutine(CheckIfStuck()); }
  engine::Routine CheckIfStuck();
  bool HasWaitedTooLong() const;

  int64_t _lastTimeEatenGlimmet = 0;
};

}  // namespace moonmill
