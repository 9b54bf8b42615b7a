/*
 * Applies a list of on/off settings in order, and then ends the step in the same call.
 */
#include "shop/sequence/EnableDisableGameObjects.h"

#include "core/helpers/LogHelper.h"

namespace moonmill {

void EnableDisableSetting::Fields(engine::Archive& archive) {
  archive("TargetGameObject", TargetGameObject);
  archive("TargetValue", TargetValue);
}

void EnableDisableSetting::Run() const {
  // A setting without a target is logged, and the ones after it still run.
  if (!TargetGameObject)
    return LogHelper::LogError("Fail trying to run enable/disable setting. Null inspector reference");
  TargetGameObject->SetActive(TargetValue == Value::Enable);
}

void EnableDisableGameObjects::Execution() {
  if (Settings) {
    for (const EnableDisableSetting& setting : *Settings) setting.Run();
  } else {
    LogHelper::LogWarning("Unable to execute EnableDisableGameObjects ModularBehavior. Null inspector list");
  }
  // Reached without a list too, since the chain would otherwise stop at this step.
  EndExecution();
}

}  // namespace moonmill
