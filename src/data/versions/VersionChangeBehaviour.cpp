/*
 * Holds what the upgrade steps share: a log line for the step, the skipping of a tutorial, and a
 * check for the player store that some of them write to.
 */
#include "data/versions/VersionChangeBehaviour.h"

#include "core/helpers/LogHelper.h"
#include "data/errors/ErrorReportManager.h"
#include "data/player/GlimmetPlayerManager.h"
#include "tutorials/TutorialsManager.h"

namespace moonmill {

void VersionChangeBehaviour::Upgrade() { LogHelper::Log("Upgrade for " + Version); }

void VersionChangeBehaviour::CheckSkipTutorial(const std::string& id) {
  // A completed tutorial is left alone, so several steps can name the same id. Without a tutorials
  // manager nothing is skipped.
  if (!TutorialsManager::Instance || TutorialsManager::Instance->IsCompleted(id)) return;
  TutorialsManager::Instance->SkipTutorial(id);
  LogHelper::LogWarning("SKIPPING TUTORIAL " + id);
}

bool VersionChangeBehaviour::HasGamePlayerStore() {
  if (GlimmetPlayerManager::Instance) return true;
  ErrorReportManagerExtension::LogError(
      ErrorReportManager::Instance,
      "Fail trying to run game version upgrade. Null Glimmet Player Manager instance");
  return false;
}

}  // namespace moonmill
