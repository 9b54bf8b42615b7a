/*
 * Runs a stage in which a character and an optional dialog appear and then leave. Setup shows the
 * character if asked, and Play starts its animation and the dialog. On completion the two are
 * hidden together or one after the other; each hide sets a flag, and CompleteOnceAllHidden hands
 * over to the base class when nothing is left to wait for.
 */
#include "tutorials/characters/TutorialStageWithCharacter.h"

#include "engine/ui/Localization.h"
#include "tutorials/characters/TutorialCharacterManager.h"

namespace moonmill {

void TutorialStageWithCharacter::Fields(engine::Archive& archive) {
  TutorialStage::Fields(archive);
  archive("DialogPrefabName", DialogPrefabName);
  archive.Asset<engine::TextKey>("LocalizationKey", LocalizationKey);
  archive("NextButtonDelay", NextButtonDelay);
  archive("CharacterName", CharacterName);
  archive("ShowCharacterAtBeginning", ShowCharacterAtBeginning);
  archive("AnimationModel", AnimationModel);
  archive("HideCharacterAtEnd", HideCharacterAtEnd);
  archive("HideSequential", HideSequential);
}

void TutorialStageWithCharacter::Setup(const TutorialStageModel& model,
                                       const engine::Ref<TutorialTrigger>& trigger) {
  TutorialStage::Setup(model, trigger);
  // Cleared on each setup, or flags left from an earlier run would end the stage before its
  // figures had gone.
  _dialogHidden = _characterHidden = false;
  // Without the showing, Play counts on a character that an earlier stage brought in.
  if (!ShowCharacterAtBeginning) return Play();
  TutorialCharacterManager::Instance->ShowCharacter(CharacterName, DialogPrefabName,
                                                    {this, &TutorialStageWithCharacter::Play});
}

void TutorialStageWithCharacter::Play() {
  TutorialCharacterManager::Instance->PlayAnimation(CharacterName, AnimationModel, DialogPrefabName,
                                                    LocalizationKey, NextButtonDelay);
}

void TutorialStageWithCharacter::HandleStageCompletion() {
  if (DialogPrefabName.empty()) return HideCharacter();
  TutorialCharacterManager::Instance->HideDialog(DialogPrefabName,
                                                 {this, &TutorialStageWithCharacter::DialogHidden});
  // Both leave at the same time here; in the sequential case DialogHidden starts the character's
  // exit.
  if (!HideSequential) HideCharacter();
}

void TutorialStageWithCharacter::DialogHidden() {
  _dialogHidden = true;
  if (HideSequential) return HideCharacter();
  CompleteOnceAllHidden();
}

void TutorialStageWithCharacter::HideCharacter() {
  // A character that stays has nothing to wait for, so only the dialog can still hold the stage
  // back.
  if (!HideCharacterAtEnd) return CompleteOnceAllHidden();
  const auto hidden = [this] {
    _characterHidden = true;
    CompleteOnceAllHidden();
  };
  TutorialCharacterManager::Instance->HideCharacter(CharacterName, {this, hidden});
}

void TutorialStageWithCharacter::CompleteOnceAllHidden() {
  // If both leave together and the dialog is gone first, its call finds _characterHidden false and
  // does nothing; the character's call then completes the stage. A part that is absent or stays
  // counts as done.
  if ((_dialogHidden || DialogPrefabName.empty()) && (_characterHidden || !HideCharacterAtEnd))
    TutorialStage::HandleStageCompletion();
}

void TutorialStageWithCharacter::HandleTutorialSkipped() {
  // A skip sends the character away even if HideCharacterAtEnd is false, and the base class hears
  // of it after the character's exit, without waiting for the dialog.
  if (!DialogPrefabName.empty()) TutorialCharacterManager::Instance->HideDialog(DialogPrefabName, {});
  TutorialCharacterManager::Instance->HideCharacter(
      CharacterName, {this, [this] { TutorialStage::HandleTutorialSkipped(); }});
}

}  // namespace moonmill
