#pragma once

#include "tutorials/characters/TutorialCharacter.h"
#include "tutorials/stages/TutorialStage.h"

namespace moonmill {

// A stage told by a character with a speech bubble. It reports its end only once they have left.
class TutorialStageWithCharacter : public TutorialStage {
 public:
  // Empty for no dialog.
  std::string DialogPrefabName;
  std::string LocalizationKey;
  // Negative for no next button.
  float NextButtonDelay = 0;
  std::string CharacterName;
  bool ShowCharacterAtBeginning = false;
  TutorialCharacterAnimationModel AnimationModel;
  bool HideCharacterAtEnd = false;
  // The character waits until the dialog has gone.
  bool HideSequential = false;

  void Fields(engine::Archive& archive) override;

  void Setup(const TutorialStageModel& model, const engine::Ref<TutorialTrigger>& trigger) override;
  void HandleStageCompletion() override;
  void HandleTutorialSkipped() override;

 private:
  void Play();
  void DialogHidden();
  void HideCharacter();
  void CompleteOnceAllHidden();

  bool _dialogHidden = false;
  bool _characterHidden = false;
};

}  // namespace moonmill
