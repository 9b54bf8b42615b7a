#pragma once

#include "engine/Kernel.h"

namespace moonmill {

// A start-up step, which the scene's `DependencyManager` runs when its turn comes.
class ILoadable : public engine::Component {
 public:
  // The name of its object.
  std::string Id;
  // Ids of the steps that must have succeeded first.
  std::vector<std::string> Dependencies;
  engine::Event<std::string> OnFinishedLoading;
  // Steps that join the load when this one succeeds.
  std::vector<engine::Ref<ILoadable>> Triggers;
  // Stays set after the report.
  bool IsLoading = false;
  bool IsLoaded = false;

  void Fields(engine::Archive& archive) override {
    archive("Dependencies", Dependencies);
    archive("Triggers", Triggers);
  }

  // Ends, at once or later, in exactly one `FinishedLoading`.
  virtual void StartLoading() = 0;
  void FinishedLoading(bool success) {
    IsLoaded = success;
    OnFinishedLoading.Raise(Id);
  }
  // True while this step holds the load back deliberately, so that its silence is no stall.
  virtual bool WaitsOnPurpose() const { return false; }

 protected:
  // An override calls this one first.
  void OnEnable() override { Id = Object().Name; }
};

}  // namespace moonmill
