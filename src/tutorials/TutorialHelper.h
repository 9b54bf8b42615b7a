/*
 * Asks TutorialsManager whether the one tutorial named in the settings is completed; an id that no
 * tutorial has counts as not over.
 */
#pragma once

#include "core/startup/Singleton.h"
#include "tutorials/TutorialsManager.h"

namespace moonmill {

// Knows where the first-time flow ends.
class TutorialHelper : public Singleton<TutorialHelper> {
 public:
  std::string LastMandatoryTutorial;

  void Fields(engine::Archive& archive) override { archive("LastMandatoryTutorial", LastMandatoryTutorial); }

  bool IsLastMandatoryTutorialOver() const {
    return TutorialsManager::Instance->IsCompleted(LastMandatoryTutorial);
  }
};

}  // namespace moonmill
