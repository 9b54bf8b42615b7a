#pragma once

#include "core/startup/LoadableSingleton.h"
#include "tutorials/TutorialHandler.h"

namespace moonmill {

// Runs the tutorials and remembers how far each has come.
class TutorialsManager : public LoadableSingleton<TutorialsManager> {
 public:
  bool SkipAllTutorials = false;
  // Empty while none runs.
  std::string TutorialRunning;
  std::string StageRunning;

  // Empty for an unknown id.
  engine::Ref<TutorialHandler> GetTutorial(const std::string& tutorialId) const;
  // False for an unknown id.
  bool IsCompleted(const std::string& tutorialId) const;
  bool IsStageCompleted(const std::string& tutId, int stageNumber) const;
  void StageCompleted(const std::string& tutorialId, const std::string& stageName);
  // Saves the tutorial as skipped and ends it.
  void SkipTutorial(const std::string& tutorialId);
};

}  // namespace moonmill
