/*
 * Answers tutorial questions by id, testing that the manager exists before using it, so callers
 * need no check of their own.
 */
#include "factory/level/TutorialQueries.h"

#include "tutorials/TutorialsManager.h"

namespace moonmill {

bool IsTutorialCompleted(const std::string& tutorialId) {
  return !TutorialsManager::Instance || TutorialsManager::Instance->IsCompleted(tutorialId);
}

bool IsTutorialRunning(const std::string& tutorialId) {
  return TutorialsManager::Instance && TutorialsManager::Instance->TutorialRunning() == tutorialId;
}

}  // namespace moonmill
