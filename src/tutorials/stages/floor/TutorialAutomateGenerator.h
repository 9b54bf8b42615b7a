/*
 * Completes when the automation event carries the name held in GeneratorName; other machines leave
 * the stage waiting.
 */
#pragma once

#include "factory/generators/GeneratorManager.h"
#include "tutorials/stages/TutorialStageWithPointer.h"

namespace moonmill {

// Waits until a machine runs by itself.
class TutorialAutomateGenerator : public TutorialStageWithPointer {
 public:
  std::string GeneratorName;

  void Fields(engine::Archive& archive) override {
    TutorialStageWithPointer::Fields(archive);
    archive("GeneratorName", GeneratorName);
  }

 private:
  void OnEnable() override {
    TutorialStageWithPointer::OnEnable();
    // The test sees only the name in the event; nothing here asks whether the machine was
    // automated earlier.
    CompleteWhen(GeneratorManager::OnAutomateCollection,
                 [this](const std::string& name) { return name == GeneratorName; });
  }
};

}  // namespace moonmill
