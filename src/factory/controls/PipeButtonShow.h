/*
 * Turns a click on a collider into an event with the pipe's index, and stays silent until
 * `interactable` is set.
 */
#pragma once

#include "engine/Kernel.h"
#include "engine/ui/PointerHandlers.h"

namespace moonmill {

// Reports a tap on a machine's pipe.
class PipeButtonShow : public engine::Component, public engine::ColliderPointerHandler {
 public:
  engine::Event<int> ShowUpgradesAction;
  // Passed on unchanged, so that listeners can tell the pipes apart.
  int pipeMainIndex = 0;
  bool interactable = false;

  void Fields(engine::Archive& archive) override {
    archive("pipeMainIndex", pipeMainIndex);
    archive("interactable", interactable);
  }

  void OnColliderClick() override {
    if (interactable) ShowUpgradesAction.Raise(pipeMainIndex);
  }
};

}  // namespace moonmill
