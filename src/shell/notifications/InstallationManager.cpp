/*
 * Holds loading behind a button when `WaitForId` is set, and otherwise finishes at once. The token
 * itself is not kept; its arrival only reveals the button.
 */
#include "shell/notifications/InstallationManager.h"

#include <string>

#include "core/helpers/LogHelper.h"
#include "engine/scene/System.h"
#include "services/cloud/Cloud.h"
#include "services/cloud/CloudResult.h"

namespace moonmill {

void InstallationManager::Fields(engine::Archive& archive) {
  ILoadable::Fields(archive);
  archive("Button", Button);
  archive("WaitForId", WaitForId);
  archive.Action("Continue", &InstallationManager::Continue);
}

void InstallationManager::StartLoading() {
  if (!WaitForId) {
    Continue();
    return;
  }
  engine::Use<services::Cloud>().GetInstallationToken().Then(
      this, [this](const services::CloudResult<std::string>& token) {
        if (token.Completed()) LogHelper::LogWarning("The installation token was obtained");
        // Shown even if the request failed, so that loading can still go on.
        Button->SetActive(true);
      });
}

void InstallationManager::Continue() {
  // Without the wait, this runs with no button needed.
  if (Button) Button->SetActive(false);
  FinishedLoading(true);
}

}  // namespace moonmill
