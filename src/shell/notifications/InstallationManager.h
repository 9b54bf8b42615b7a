#pragma once

#include "core/startup/ILoadable.h"

namespace moonmill {

// For testers: holds the load until the cloud has given the installation's token and the button is tapped.
class InstallationManager : public ILoadable {
 public:
  engine::Ref<engine::SceneObject> Button;
  bool WaitForId = false;

  void Fields(engine::Archive& archive) override;
  void StartLoading() override;
  bool WaitsOnPurpose() const override { return WaitForId; }

  void Continue();
};

}  // namespace moonmill
