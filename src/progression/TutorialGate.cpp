/*
 * Answers questions about tutorials from the tutorials manager as it stands at the call, keeping
 * no copy. Without a manager the answer is false.
 */
#include "progression/TutorialGate.h"

#include "tutorials/TutorialsEvents.h"
#include "tutorials/TutorialsManager.h"

namespace moonmill {

// The tutorials' own event, so listeners are added to it directly.
engine::Event<std::string>& TutorialGate::OnCompleted() { return TutorialsEvents::OnTutorialCompleted; }

bool TutorialGate::IsCompleted(const std::string& tutorialId) {
  const auto& tutorials = TutorialsManager::Instance;
  return tutorials && tutorials->IsLoaded && tutorials->IsCompleted(tutorialId);
}

bool TutorialGate::IsStageRunning(const std::string& stageName) {
  const auto& tutorials = TutorialsManager::Instance;
  return tutorials && tutorials->StageRunning() == stageName;
}

}  // namespace moonmill
