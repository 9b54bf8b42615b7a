#pragma once

#include "core/configuration/SdkConfiguration.h"
#include "core/startup/Bindings.h"
#include "core/startup/Singleton.h"

namespace moonmill {

// Holds the SDK configuration: the installer's, unless scene data gives one.
class SdkManager : public Singleton<SdkManager> {
 public:
  std::shared_ptr<SdkConfiguration> Configuration;

  void Fields(engine::Archive& archive) override { archive("Configuration", Configuration); }

 private:
  void OnEnable() override {
    if (!Configuration) Configuration = Bindings::Current().Configuration;
  }
};

}  // namespace moonmill
