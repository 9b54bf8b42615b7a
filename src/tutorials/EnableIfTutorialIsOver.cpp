/*
 * Ties the active state of Target to one tutorial. While enabled, the component listens for
 * tutorials starting and completing, and it also checks the saved progress at once and again when
 * loading ends. Each event carries a tutorial's name, and Target changes only when that name
 * equals TutorialName.
 */
#include "tutorials/EnableIfTutorialIsOver.h"

#include "core/startup/DependencyManager.h"
#include "tutorials/TutorialHelper.h"
#include "tutorials/TutorialsEvents.h"

namespace moonmill {

void EnableIfTutorialIsOver::Fields(engine::Archive& archive) {
  archive("Target", Target);
  archive("UseLastMandatoryTutorial", UseLastMandatoryTutorial);
  archive("TutorialName", TutorialName);
}

void EnableIfTutorialIsOver::OnEnable() {
  TutorialsEvents::OnTutorialCompleted.Add(this, &EnableIfTutorialIsOver::EnableTarget);
  TutorialsEvents::OnTutorialStarted.Add(this, &EnableIfTutorialIsOver::DisableTarget);
  // An object of the scene is enabled before the saved progress has been read.
  DependencyManager::OnEverythingLoaded.Add(this, &EnableIfTutorialIsOver::EnableIfCompleted);
  EnableIfCompleted();
}

void EnableIfTutorialIsOver::OnDisable() {
  // Events are missed from here on; the check in OnEnable catches up with a tutorial completed in
  // the meantime.
  TutorialsEvents::OnTutorialCompleted.RemoveAll(this);
  TutorialsEvents::OnTutorialStarted.RemoveAll(this);
  DependencyManager::OnEverythingLoaded.RemoveAll(this);
}

void EnableIfTutorialIsOver::EnableIfCompleted() {
  // Overwrites the configured name at each check. Until the helper exists, the earlier name
  // stands.
  if (UseLastMandatoryTutorial && TutorialHelper::Instance)
    TutorialName = TutorialHelper::Instance->LastMandatoryTutorial;
  // An unfinished tutorial leaves Target as it was; nothing is hidden here.
  if (TutorialsManager::Instance && TutorialsManager::Instance->IsCompleted(TutorialName))
    EnableTarget(TutorialName);
}

void EnableIfTutorialIsOver::EnableTarget(const std::string& tutorialName) {
  if (tutorialName == TutorialName) Target->SetActive(true);
}

void EnableIfTutorialIsOver::DisableTarget(const std::string& tutorialName) {
  if (tutorialName == TutorialName) Target->SetActive(false);
}

}  // namespace moonmill
