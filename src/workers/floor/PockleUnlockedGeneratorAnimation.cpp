/*
 * Finds Pockles that work at the current level's generators and whose unlock has not been shown,
 * and plays their animations one by one. Machines register animations by Pockle id; closing a
 * reveal or the Pockles dialog starts a search. Finds are saved as seen and queued, and the queue
 * starts through ShowWhenNothingShowing. Animate and ShowEnded then call each other until it is
 * empty.
 */
#include "workers/floor/PockleUnlockedGeneratorAnimation.h"

#include "core/helpers/Lists.h"
#include "core/helpers/LogHelper.h"
#include "core/panels/PanelsEvents.h"
#include "data/errors/ErrorReportManager.h"
#include "data/player/GlimmetPlayerManager.h"
#include "factory/generators/GeneratorManager.h"
#include "factory/machines/MachineAnimation.h"
#include "progression/ProgressionManager.h"
#include "shell/dialogs/PanelManagerInstance.h"
#include "shell/navigation/GameStateManager.h"
#include "shell/navigation/NavigationHud.h"
#include "shell/navigation/WorkshopNavigationButton.h"
#include "shell/screen/UIBlocker.h"
#include "shop/reveal/GlimmetRevealPanel.h"
#include "workers/PocklesManager.h"
#include "workers/dialog/PocklesDialog.h"

namespace moonmill {

void PockleUnlockedGeneratorAnimation::StartLoading() {
  using Self = PockleUnlockedGeneratorAnimation;
  MachineAnimation::OnPockleCachedAnimation.Add(this, &Self::PockleCachedAnimationBehaviour);
  GlimmetRevealPanel::OnRevealClosed.Add(this, &Self::TryRunAnimation);
  PanelsEvents::OnPanelHidden.Add(this, &Self::PanelHidden);
  // Reported last, so whatever waits for loading finds the handlers in place.
  FinishedLoading(true);
}

std::vector<std::string>& PockleUnlockedGeneratorAnimation::PocklesAlreadySeen() {
  // Read from the player data on first use and kept afterwards. Callers get a reference, so
  // additions change the kept list itself.
  if (!_pocklesAlreadySeen)
    _pocklesAlreadySeen =
        GlimmetPlayerManager::Instance->GetUnlockPockleAnimationData().value_or(std::vector<std::string>());
  return *_pocklesAlreadySeen;
}

bool PockleUnlockedGeneratorAnimation::IsAnimationPendingForPockle(const std::string& pockleId) {
  // Pending means only that the id is not in the seen list; whether the Pockle works anywhere is
  // checked by GetAnimationsToRun.
  if (!pockleId.empty()) return !Holds(PocklesAlreadySeen(), pockleId);
  LogHelper::LogWarning(
      "Unable to check if the unlock animation for a pockle is pending. Null or empty pockle id");
  return false;
}

void PockleUnlockedGeneratorAnimation::SetPockleAnimationAsSeen(const std::vector<std::string>& pockleIds) {
  std::vector<std::string>& seen = PocklesAlreadySeen();
  for (const std::string& pockleId : pockleIds) {
    // The list grows inside the loop, so an id given twice in one call is added once and logged
    // once.
    if (Holds(seen, pockleId)) {
      ErrorReportManagerExtension::LogError(ErrorReportManager::Instance,
                                            "Pockle id already present in the pending animation list");
    } else {
      seen.push_back(pockleId);
    }
  }
  GlimmetPlayerManager::Instance->SetUnlockPockleAnimationData(seen);
}

void PockleUnlockedGeneratorAnimation::PockleCachedAnimationBehaviour(
    const std::string& pockleId, engine::Ref<PockleUnlockAnimation> animation) {
  _pockleUnlockAnimationById.emplace(pockleId, animation);
}

void PockleUnlockedGeneratorAnimation::PanelHidden(const PanelModel& panel, int /*managerId*/) {
  if (panel.Config.PanelName == PocklesDialog::PanelName) TryRunAnimation();
}

std::vector<engine::Ref<PockleUnlockAnimation>> PockleUnlockedGeneratorAnimation::GetAnimationsToRun() {
  const auto level = ProgressionManager::Instance->GetCurrentProgressionModel();
  if (!level) return {};
  std::vector<std::string> due;
  std::vector<engine::Ref<PockleUnlockAnimation>> shows;
  for (const std::string& generatorId : level->Generators) {
    if (GeneratorManager::Instance->GetGeneratorAmount(generatorId) <= 0) continue;
    const std::string pockleId = PocklesManager::Instance->GetPockleInGenerator(generatorId);
    if (pockleId.empty() || !IsAnimationPendingForPockle(pockleId)) continue;
    // Added before the lookup, so a Pockle without a registered animation is logged once and then
    // counts as seen.
    due.push_back(pockleId);
    if (const auto found = _pockleUnlockAnimationById.find(pockleId);
        found != _pockleUnlockAnimationById.end()) {
      shows.push_back(found->second);
    } else {
      ErrorReportManagerExtension::LogError(
          ErrorReportManager::Instance, "Fail trying to get pockle animation to run. Animation not found");
    }
  }
  // Saved before anything plays, so a second trigger while the queue waits does not find the same
  // Pockles again.
  if (!due.empty()) SetPockleAnimationAsSeen(due);
  return shows;
}

void PockleUnlockedGeneratorAnimation::TryRunAnimation() {
  const auto shows = GetAnimationsToRun();
  _filteredPockles.insert(_filteredPockles.end(), shows.begin(), shows.end());
  // New shows are queued even while busy, and the running chain reaches them. An empty search
  // stops at the first test and leaves _isBusy alone.
  if (shows.empty() || std::exchange(_isBusy, true)) return;
  PanelManagerInstance::Instance->ShowWhenNothingShowing({this, &PockleUnlockedGeneratorAnimation::Animate},
                                                         0);
}

void PockleUnlockedGeneratorAnimation::Animate() {
  if (_filteredPockles.empty()) {
    // Cleared before the event, so a listener that triggers a new search can start a new run.
    _isBusy = false;
    OnAnimationComplete.Raise();
    return;
  }
  const auto show = _filteredPockles.front();
  _filteredPockles.pop_front();
  // Set for each show, because the animation drops its callback once it has run.
  show->OnComplete({this, &PockleUnlockedGeneratorAnimation::ShowEnded});
  // Paired with the StopBlocking in ShowEnded, so input stays blocked through the scroll and
  // pop-in.
  UIBlocker::Instance->StartBlocking();
  if (GameStateManager::Instance->CurrentGameState() != GameState::WORKSHOP)
    NavigationHud::Instance->SelectButtonOfType<WorkshopNavigationButton>();
  show->Animate(false);
}

void PockleUnlockedGeneratorAnimation::ShowEnded() {
  // Released before Animate, which blocks again if another show is queued: two shows give block,
  // release, block, release, and then the completion event.
  UIBlocker::Instance->StopBlocking();
  Animate();
}

}  // namespace moonmill
