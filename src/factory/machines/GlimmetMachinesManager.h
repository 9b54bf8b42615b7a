#pragma once

#include <deque>

#include "core/startup/LoadableSingleton.h"
#include "engine/Kernel.h"

namespace moonmill {

// Pushes waiting pieces into the bottles: at a tap for manual machines, strictly in turn for automated ones.
class GlimmetMachinesManager : public LoadableSingleton<GlimmetMachinesManager> {
 public:
  // The id of the bottle that a piece went into.
  static inline engine::Event<std::string> OnGlimmetDropped;
  // The generator whose piece the player pushed.
  static inline engine::Event<std::string> OnManualGenerationPressed;

  void StartLoading() override;

  // False when the bottle is full or no piece waits.
  bool DropGlimmetFromManualMachine(const std::string& glimmetMachineId);
  // Only an automated machine joins the queue, and only once.
  void EnqueueGenerator(const std::string& generatorName);
  // Stops at the first machine whose bottle is full.
  void DropGlimmetFromQueuedMachines();

 private:
  void PockleUnlocked(const std::string& pockleId);

  std::deque<std::string> _automatedMachinesDropQueue;
};

}  // namespace moonmill
