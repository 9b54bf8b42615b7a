/*
 * Plays a queue of reveal animations one after another and closes the panel when the queue is used
 * up. Show asks for the panel and fills it from a callback. Populate builds the queue and starts
 * Reveal, which hands an entry to its animation with Reveal itself as the callback, so that the
 * end of one animation starts the next. An empty queue sets _completeOnceOnTop, and Complete then
 * runs at once if this panel is on top, or else from OnUpdate when it gets there.
 */
#include "shop/reveal/GlimmetRevealPanel.h"

#include "core/helpers/LogHelper.h"
#include "core/panels/PanelsManager.h"
#include "shell/dialogs/PanelManagerInstance.h"
#include "shell/hud/TopHud.h"
#include "shop/boxes/LootboxSpineAnimation.h"
#include "shop/reveal/RevealQueue.h"

namespace moonmill {

void GlimmetRevealPanel::Fields(engine::Archive& archive) {
  archive("FreeBoxSpineAnimation", FreeBoxSpineAnimation);
  archive("MultiplePocklesBoxSpineAnimation", MultiplePocklesBoxSpineAnimation);
  archive("DecorationBoxSpineAnimation", DecorationBoxSpineAnimation);
  archive("BaseSpineAnimation", BaseSpineAnimation);
}

void GlimmetRevealPanel::Show(const TransactionResultModel& result, PanelBehavior previousPanelBehavior,
                              const engine::Callback<>& onComplete,
                              const RevealReplacements& localizationReplacement,
                              const RevealReplacements& animationReplacement) {
  // Captures copies, since the objects behind the reference parameters may be gone by the time the
  // panel is ready.
  const auto populate = [=](PanelGameObject* panel) {
    const auto reveal = panel->Object().Get<GlimmetRevealPanel>();
    // Set before Populate, because a result with nothing to show can reach Complete inside that
    // call.
    reveal->OnComplete(onComplete);
    reveal->Populate(result, localizationReplacement, animationReplacement);
  };
  PanelsEvents::ShowPanel(PanelName, previousPanelBehavior, {engine::Forever(), populate});
}

void GlimmetRevealPanel::Populate(const TransactionResultModel& result,
                                  const RevealReplacements& localizationReplacement,
                                  const RevealReplacements& animationReplacement) {
  // A running animation holds Reveal as its callback, and left alone it could pull entries out of
  // the new queue.
  if (_running) _running->Abort();
  CacheAnimationsByName();
  CacheRevealEntries(result, localizationReplacement, animationReplacement);
  Reveal();
}

void GlimmetRevealPanel::CacheAnimationsByName() {
  if (!_animationsByName.empty()) return;
  _animationsByName = {{FreeBoxAnimationName, FreeBoxSpineAnimation},
                       {MultiplePocklesBoxAnimationName, MultiplePocklesBoxSpineAnimation},
                       {DecorationBoxAnimationName, DecorationBoxSpineAnimation},
                       {BaseAnimationName, BaseSpineAnimation}};
}

void GlimmetRevealPanel::CacheRevealEntries(const TransactionResultModel& result,
                                            const RevealReplacements& localizationReplacement,
                                            const RevealReplacements& animationReplacement) {
  _entries = BuildRevealQueue(result, localizationReplacement, animationReplacement);
}

engine::Ref<LootboxSpineAnimation> GlimmetRevealPanel::GetAnimationByName(const std::string& name) const {
  return _animationsByName.GetOr(name);
}

void GlimmetRevealPanel::Reveal() {
  // Stays null when the loop runs out of entries, which is how OnUpdate knows that nothing is
  // playing.
  _running = nullptr;
  _completeOnceOnTop = false;
  while (!_entries.empty()) {
    const auto entry = _entries.front();
    _entries.pop_front();
    _running = GetAnimationByName(entry->AnimationName);
    if (_running) return _running->RunAniamtion(entry, {this, &GlimmetRevealPanel::Reveal});
    // An entry with an unknown animation name is logged and passed over, so the loop goes on to
    // the next one instead of stalling the queue.
    LogHelper::LogError("The reveal panel has no animation named '" + entry->AnimationName + "'");
  }
  _completeOnceOnTop = true;
  if (IsOnTop()) Complete();
}

void GlimmetRevealPanel::Complete() {
  _completeOnceOnTop = false;
  // Emptied before it is called, so the action runs once, and a new one set from inside it is kept
  // for the next reveal.
  std::exchange(_onComplete, {})();
  OnRevealClosed.Raise();
  PanelsEvents::Back(0);
  if (TopHud::Instance) TopHud::Instance->EnableAllAutoUpdate();
}

bool GlimmetRevealPanel::IsOnTop() const {
  // Not by its parents: a milestone's reveal is lifted out of the manager's tree.
  const auto panels = PanelManagerInstance::Instance;
  return panels && panels->MainPanelManager->IsSamePanel(PanelName);
}

void GlimmetRevealPanel::OnUpdate() {
  if (_running || !IsOnTop()) return;
  if (_completeOnceOnTop) return Complete();
  // Going back is dropped when a listener has just opened another panel. Left up, a finished reveal is a
  // blank screen that nothing closes.
  PanelsEvents::Back(0);
}

}  // namespace moonmill
