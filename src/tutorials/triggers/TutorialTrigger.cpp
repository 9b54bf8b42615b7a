/*
 * Turns engine callbacks, pointer input, panel events and loading into checks of the rule list.
 * FireAll picks the rules of one type, FireWhere runs those that match, TryTriggerAction applies a
 * rule's delay, and TriggerAction carries the rule out through the tutorials' manager or events.
 * Rules that listen also run again, by the same path, when their stage becomes ready or a tutorial
 * ends. A stage that starts stops the delays still running.
 */
#include "tutorials/triggers/TutorialTrigger.h"

#include "core/panels/PanelsEvents.h"
#include "core/startup/DependencyManager.h"
#include "tutorials/TutorialsEvents.h"
#include "tutorials/TutorialsManager.h"

namespace moonmill {

void TutorialTrigger::OnEnable() {
  DependencyManager::OnEverythingLoaded.Add(this, &TutorialTrigger::EverythingLoaded);
  TutorialsEvents::OnStageStarted.Add(this, &TutorialTrigger::SomeStageStarted);
  // Panel events matter only to a trigger on a panel's own object, so others do not subscribe.
  _panelGameObject = Object().Get<PanelGameObject>();
  if (_panelGameObject) {
    PanelsEvents::OnPanelShown.Add(this, &TutorialTrigger::PanelShown);
    PanelsEvents::OnPanelHidden.Add(this, &TutorialTrigger::PanelHidden);
  }
  // The trigger hears retriggers from its first listening rule on, so it hears what later rules set off.
  for (const TutorialTriggerModel& rule : std::vector(TriggerModels)) {
    if (rule.TriggerType == TutorialTriggerType::OnEnable) TryTriggerAction(rule);
    if (rule.ListenForRetriggers && !_suscribed) ListenForRetriggers(true);
  }
}

void TutorialTrigger::OnDisable() {
  DependencyManager::OnEverythingLoaded.Remove(this, &TutorialTrigger::EverythingLoaded);
  TutorialsEvents::OnStageStarted.Remove(this, &TutorialTrigger::SomeStageStarted);
  PanelsEvents::OnPanelShown.Remove(this, &TutorialTrigger::PanelShown);
  PanelsEvents::OnPanelHidden.Remove(this, &TutorialTrigger::PanelHidden);
  // And stops hearing them at its first listening rule, so it misses what later rules set off.
  for (const TutorialTriggerModel& rule : std::vector(TriggerModels)) {
    if (rule.TriggerType == TutorialTriggerType::OnDisable) TryTriggerAction(rule);
    if (rule.ListenForRetriggers && _suscribed) ListenForRetriggers(false);
  }
  // Rules replaced since the trigger was enabled may no longer listen; a disabled trigger hears nothing.
  if (_suscribed) ListenForRetriggers(false);
}

void TutorialTrigger::ListenForRetriggers(bool listen) {
  _suscribed = listen;
  // Removed first in both cases, so that listening twice does not leave two subscriptions and fire
  // a rule twice for one event.
  TutorialsEvents::OnStageIsReadyToStart.Remove(this, &TutorialTrigger::StageIsReady);
  TutorialsEvents::OnTutorialCompleted.Remove(this, &TutorialTrigger::SomeTutorialCompleted);
  if (!listen) return;
  TutorialsEvents::OnStageIsReadyToStart.Add(this, &TutorialTrigger::StageIsReady);
  TutorialsEvents::OnTutorialCompleted.Add(this, &TutorialTrigger::SomeTutorialCompleted);
}

bool TutorialTrigger::WantsTaps() const {
  return std::ranges::count(TriggerModels, TutorialTriggerType::OnClick, &TutorialTriggerModel::TriggerType) >
         0;
}

void TutorialTrigger::OnColliderRelease() {
  // A release counts as a click only while the pointer is still inside: press, leave, release does
  // nothing, as leaving cleared _mouseIn. The exchange also makes a second release do nothing
  // without a new press or entry.
  if (std::exchange(_mouseIn, false)) FireAll(TutorialTriggerType::OnClick);
}

void TutorialTrigger::OnColliderEnter() {
  _mouseIn = true;
  FireAll(TutorialTriggerType::OnEnter);
}

void TutorialTrigger::PanelShown(const PanelModel& panel, int /*panelManagerId*/) {
  if (panel.PanelGO == _panelGameObject) FireAll(TutorialTriggerType::OnPanelShown);
}

void TutorialTrigger::PanelHidden(const PanelModel& panel, int /*panelManagerId*/) {
  if (panel.PanelGO == _panelGameObject) FireAll(TutorialTriggerType::OnPanelHidden);
}

void TutorialTrigger::Retrigger(const std::string& tutorialId, const std::string& stageName) {
  FireWhere([&](const TutorialTriggerModel& rule) {
    // TriggerType plays no part: an OnClick rule that listens fires here without a click.
    return rule.ListenForRetriggers && rule.TutorialId == tutorialId && rule.StageName == stageName;
  });
}

// Whichever tutorial ended: a rule that was refused for its dependencies asks again.
void TutorialTrigger::Retrigger(const std::string& /*tutorialId*/) {
  FireWhere(&TutorialTriggerModel::ListenForRetriggers);
}

void TutorialTrigger::FireRule(int index) {
  if (index >= 0 && index < std::ssize(TriggerModels)) TryTriggerAction(TriggerModels[index]);
}

void TutorialTrigger::FireAll(TutorialTriggerType type) {
  FireWhere([type](const TutorialTriggerModel& rule) { return rule.TriggerType == type; });
}

void TutorialTrigger::FireWhere(const std::function<bool(const TutorialTriggerModel&)>& applies) {
  // A copy, since what a rule sets off may replace the list.
  for (const TutorialTriggerModel& rule : std::vector(TriggerModels)) {
    if (applies(rule)) TryTriggerAction(rule);
  }
}

// Rules for disabling, destroying or hiding act at once: an OnDisable rule with 3 seconds of delay
// ignores them.
bool TutorialTrigger::CanBeTriggerAfter(TutorialTriggerType type) {
  return type != TutorialTriggerType::OnDisable && type != TutorialTriggerType::OnDestroy &&
         type != TutorialTriggerType::OnPanelHidden;
}

void TutorialTrigger::TryTriggerAction(const TutorialTriggerModel& model) {
  const bool hasDelay = model.TriggerAfterSeconds > 0 || model.TriggerAfterFrames > 0;
  if (!hasDelay || !CanBeTriggerAfter(model.TriggerType)) return TriggerAction(model);
  StartRoutine(TriggerAfterDelay(model));
}

// The rule is taken by value because the routine outlives the call: a reference would point into
// the copied list that FireWhere has dropped by the time the wait ends.
engine::Routine TutorialTrigger::TriggerAfterDelay(TutorialTriggerModel model) {
  // With 2 seconds and 5 frames set, it waits 2 seconds and no frames.
  if (model.TriggerAfterSeconds > 0) {
    co_await engine::RealSeconds(model.TriggerAfterSeconds);
  } else {
    co_await engine::Frames(model.TriggerAfterFrames);
  }
  // Virtual, so an override can still hold the rule back when the delay is over.
  TriggerAction(model);
}

void TutorialTrigger::TriggerAction(const TutorialTriggerModel& model) {
  switch (model.Action) {
    case TutorialAction::StartStage:
      return TutorialsManager::Instance->StartStage(model.TutorialId, model.StageName, this);
    case TutorialAction::CompleteStage:
      return TutorialsEvents::CompleteStage(model.TutorialId, model.StageName);
    case TutorialAction::SkipTutorial:
      return TutorialsEvents::SkipTutorial(model.TutorialId, model.StageName);
  }
}

}  // namespace moonmill
