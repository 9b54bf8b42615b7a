#pragma once

#include "engine/Kernel.h"

namespace moonmill {

// One step of a chain that a `SequentialModularBehaviorHandler` runs.
class BaseSequentialModularBehavior : public engine::Component {
 public:
  engine::Callback<> OnEndExecution;

  // Runs for every step before the first begins. False keeps the whole chain from running.
  virtual bool Initialize() = 0;

  void RunModule() {
    Begin();
    Execution();
  }

 protected:
  virtual void Begin() = 0;
  // Ends, at once or later, in one `EndExecution`.
  virtual void Execution() = 0;
  virtual void End() = 0;

  void EndExecution() {
    End();
    OnEndExecution();
  }
};

}  // namespace moonmill
