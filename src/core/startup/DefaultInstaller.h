#pragma once

#include "core/configuration/SdkConfiguration.h"
#include "engine/Kernel.h"

namespace moonmill {

// Fills the `Bindings` when the boot scene is created.
class DefaultInstaller : public engine::Component {
 public:
  std::shared_ptr<SdkConfiguration> Configuration_Dev;
  std::shared_ptr<SdkConfiguration> Configuration_Staging;
  // The one that is bound.
  std::shared_ptr<SdkConfiguration> Configuration_Prod;

  void Fields(engine::Archive& archive) override;

  virtual void InstallBindings();

 protected:
  virtual void InstallAnalyticsManagerBinding();
  virtual void InstallTitleManagerBinding();

 private:
  void OnCreate() override { InstallBindings(); }
};

}  // namespace moonmill
