/*
 * Queues dialog callbacks and runs them one at a time when none of the three panel managers is
 * busy. A new request, a hidden panel or a finished unlock animation can start a check, which
 * waits for the end of the frame and then runs the most urgent entry. The _checking flag keeps
 * checks from overlapping.
 */
#include "shell/dialogs/PanelManagerInstance.h"

#include <algorithm>
#include <utility>

#include "core/panels/PanelsEvents.h"
#include "workers/floor/PockleUnlockedGeneratorAnimation.h"

namespace moonmill {

void PanelManagerInstance::Fields(engine::Archive& archive) {
  archive("MainPanelManager", MainPanelManager);
  archive("TutorialPanelManager_Front", TutorialPanelManager_Front);
  archive("TutorialPanelManager_Back", TutorialPanelManager_Back);
}

void PanelManagerInstance::ShowWhenNothingShowing(engine::Callback<> callback, int priority) {
  _callbacks.push_back({std::move(callback), priority});
  StartCheck();
}

bool PanelManagerInstance::IsSomethingShowing() const {
  // A panel joins its stack only once it has shown. Its way there is no opening for a dialog.
  return std::ranges::any_of(
      std::array{MainPanelManager, TutorialPanelManager_Front, TutorialPanelManager_Back},
      [](const auto& panels) { return panels->IsServing() || panels->GetActivePanel(); });
}

void PanelManagerInstance::OnEnable() {
  PanelsEvents::OnPanelHidden.Add(this, &PanelManagerInstance::OnPanelHidden);
  PockleUnlockedGeneratorAnimation::OnAnimationComplete.Add(
      this, &PanelManagerInstance::OnPockleUnlockAnimationComplete);
}

void PanelManagerInstance::OnDisable() {
  PanelsEvents::OnPanelHidden.RemoveAll(this);
  PockleUnlockedGeneratorAnimation::OnAnimationComplete.RemoveAll(this);
}

void PanelManagerInstance::CheckIfWaiting() {
  if (!IsSomethingShowing() && !_callbacks.empty()) StartCheck();
}

void PanelManagerInstance::StartCheck() {
  // The exchange sets the flag and tells whether it was set already, so of two requests in one
  // frame only the first starts a routine.
  if (!std::exchange(_checking, true)) StartRoutine(CheckIfShouldTrigger());
}

engine::Routine PanelManagerInstance::CheckIfShouldTrigger() {
  co_await engine::EndOfFrame();
  if (!IsSomethingShowing() && !_callbacks.empty()) {
    // Of equal priorities this finds the one that was queued first.
    const auto mostUrgent = std::ranges::max_element(_callbacks, {}, &QueuedAction::Priority);
    // Copied out because erasing destroys the entry. The callback runs after the erase, since it
    // may queue another request and so change _callbacks.
    const engine::Callback<> callback = mostUrgent->Callback;
    _callbacks.erase(mostUrgent);
    callback();
  }
  // The flag stays set through the cooling time, also when nothing was run. Until then a new
  // request only joins the queue.
  CallAfter(CoolingSeconds, [this] { _checking = false; });
}

}  // namespace moonmill
