#pragma once

#include "factory/generators/GlimmetGeneratorManager.h"
#include "factory/machines/GlimmetMachinesManager.h"
#include "shell/audio/AudioManager.h"
#include "tutorials/stages/TutorialStageWithPointerGameplay.h"

namespace moonmill {

// Waits for so many pieces to be pushed out of a machine by hand. The hand shows only while a piece waits,
// as the machine's button does, so that it never points at nothing between two pieces.
class TutorialTapGenerator : public TutorialStageWithPointerGameplay {
 public:
  std::string GeneratorName;
  int AmountTaps = 0;

  void Fields(engine::Archive& archive) override {
    TutorialStageWithPointerGameplay::Fields(archive);
    archive("GeneratorName", GeneratorName);
    archive("AmountTaps", AmountTaps);
  }

 private:
  void OnEnable() override {
    TutorialStageWithPointerGameplay::OnEnable();
    _whileEnabled.Add(GlimmetMachinesManager::OnManualGenerationPressed, this,
                      &TutorialTapGenerator::Pressed);
  }

  void OnUpdate() override {
    if (!_handPointer) return;
    const auto generators = GlimmetGeneratorManager::Current();
    _handPointer->SetActive(generators && generators->HasGeneratorDropInQueue(GeneratorName));
  }

  void Pressed(const std::string& name) {
    if (name != GeneratorName) return;
    AudioManager::Instance->Play("manual_button");
    if (++_taps >= AmountTaps) HandleStageCompletion();
  }

  int _taps = 0;
};

}  // namespace moonmill
