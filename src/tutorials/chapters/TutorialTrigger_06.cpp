/*
 * Reaches StartIfUnlocked by two ways: during play, a map reveal arms a wait for the next reveal
 * panel to close; after loading, a tutorial still at 06_00 is tried at once. Either way the
 * player's flag decides whether the map is centred and the rule fired.
 */
#include "tutorials/chapters/TutorialTrigger_06.h"

#include "core/startup/DependencyManager.h"
#include "data/player/PlayerManager.h"
#include "progression/ProgressionManager.h"
#include "progression/map/ShowMapAnimationSequence.h"
#include "shop/reveal/GlimmetRevealPanel.h"
#include "tutorials/TutorialsManager.h"
#include "tutorials/stages/map/CenterMapOn.h"

namespace moonmill {

namespace {
constexpr auto AppointmentsTutorial = "06_MapAppointments";
}

void TutorialTrigger_06::OnEnable() {
  ChapterTrigger::OnEnable();
  _whileEnabled.Add(ShowMapAnimationSequence::OnMapRevealSequenceComplete, this,
                    &TutorialTrigger_06::MapRevealed);
  _whileEnabled.Add(DependencyManager::OnEverythingLoaded, this, &TutorialTrigger_06::EverythingLoaded);
}

void TutorialTrigger_06::EverythingLoaded() {
  TutorialsManager& tutorials = *TutorialsManager::Instance;
  // That stage waited for a reveal which the last run took with it.
  tutorials.StageCompleted(AppointmentsTutorial, "06_02");
  // Read after the call above, which may have moved the tutorial on.
  if (!tutorials.IsCompleted(AppointmentsTutorial) && CurrentStageOf(AppointmentsTutorial) == "06_00")
    StartIfUnlocked();
}

void TutorialTrigger_06::MapRevealed() {
  if (ProgressionManager::Instance->GetCurrentProgressionLevelNumber() == 0) return;
  if (TutorialsManager::Instance->IsCompleted(AppointmentsTutorial)) return;
  // Subscribed only now, so reveals closed before the map sequence do not count.
  _whileEnabled.Add(GlimmetRevealPanel::OnRevealClosed, this, &TutorialTrigger_06::RevealClosed);
}

void TutorialTrigger_06::RevealClosed() {
  // One map sequence gives one attempt, even if the flag turns out to be unset.
  GlimmetRevealPanel::OnRevealClosed.RemoveAll(this);
  StartIfUnlocked();
}

void TutorialTrigger_06::StartIfUnlocked() {
  if (!PlayerManager::Instance->GetFlag("MapAppointment_potions_1")) return;
  CenterMapOn("TownHall_CollectPosition", 1);
  FireRule(0);
}

}  // namespace moonmill
