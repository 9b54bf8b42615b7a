/*
 * Runs one stack of panels as routines started by events. A request goes through ServeOnceHidden
 * to Serve, which makes the panel if needed, hides the one on top, shows the new one and then
 * pushes it on the stack. GoBack runs the other way: it pops the top, hides it, and shows the
 * panel below or serves the oldest queued request. Since these routines wait for animations and
 * loading, others can run in between; tokens of the BusyMark members tell them what is under way,
 * and state is looked up again after a wait.
 */
#include "core/panels/PanelsManager.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/helpers/LogHelper.h"
#include "core/panels/BackKeyButton.h"
#include "core/panels/Overlay.h"
#include "core/scenes/DunmoreSceneManager.h"
#include "engine/input/Input.h"
#include "engine/text/Strings.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/SizeFitter.h"

namespace moonmill {
namespace {

template <class T>
T& GetOrAdd(engine::SceneObject& object) {
  return object.Get<T>() ? *object.Get<T>() : *object.Add<T>();
}

// Only shrinks: with MaxWidth 600, a panel 800 wide gets a preferred width of 600, and one 500
// wide is left alone. Make calls this once for each new instance, so later changes of size are not
// checked.
void SeeSizeConstraints(const PanelGameObject& panel) {
  engine::SceneObject& instance = panel.Object();
  if (panel.MaxWidth != 0 && instance.LocalRect().Width() > panel.MaxWidth) {
    GetOrAdd<engine::LayoutElement>(instance).PreferredWidth = panel.MaxWidth;
    GetOrAdd<engine::SizeFitter>(instance).HorizontalFit = engine::FitMode::PreferredSize;
    engine::RequestLayout(instance);
  }
  if (panel.MaxHeight != 0 && instance.LocalRect().Height() > panel.MaxHeight) {
    GetOrAdd<engine::LayoutElement>(instance).PreferredHeight = panel.MaxHeight;
    GetOrAdd<engine::SizeFitter>(instance).VerticalFit = engine::FitMode::PreferredSize;
    engine::RequestLayout(instance);
  }
}

// Show and Hide return early when this fails. Serve still puts such a panel on the stack, and its
// actions receive an empty reference.
bool CheckPanelGameObject(const PanelModel& panel) {
  if (panel.PanelGO) return true;
  LogHelper::LogError("PanelsManager :: PanelGameObject is missing in panel: " + panel.Config.PanelName);
  return false;
}

void TrackPanel(const std::string& action, const PanelConfigModel& config) {
  if (!config.SendAnalyticsEvent) return;
  AnalyticsManager::Instance->TrackUIInteractionEvent(action, DunmoreSceneManager::GetActiveScene(),
                                                      config.PanelName, "Panel");
}

}  // namespace

void PanelsManager::Fields(engine::Archive& archive) {
  archive("ID", ID);
  archive("UseOverlay", UseOverlay);
  archive("OverlayAlpha", OverlayAlpha);
  archive("OverlayWithAnimation", OverlayWithAnimation);
  archive("Panels", Panels);
  archive("UIPool", UIPool);
  archive("UseExitPanel", UseExitPanel);
  archive("UseBackButton", UseBackButton);
}

std::shared_ptr<const PanelModel> PanelsManager::GetActivePanel() const {
  return _panelStack.empty() ? nullptr : _panelStack.back();
}

bool PanelsManager::IsSamePanel(const std::string& panelName) const {
  return !_panelStack.empty() && _panelStack.back()->Config.PanelName == panelName;
}

bool PanelsManager::WouldClose(const engine::SceneObject& panel) const {
  const auto top = GetActivePanel();
  return !_panelHiding && top && top->PanelGO && &top->PanelGO->Object() == &panel;
}

void PanelsManager::OnCreate() {
  // These two stay subscribed while the object is inactive. OnDisable drops the other requests,
  // but ShowPanelController must still be reached to activate the object again.
  PanelsEvents::OnShowPanelSystemManager.Add(this, &PanelsManager::ShowPanelController);
  PanelsEvents::OnHidePanelSystemManager.Add(this, &PanelsManager::HidePanelController);
}

void PanelsManager::OnEnable() {
  PanelsEvents::OnShowPanel.Add(this, &PanelsManager::ShowOrInstantiate);
  PanelsEvents::OnShowNewPanel.Add(this, &PanelsManager::ShowNewPanel);
  PanelsEvents::OnBack.Add(this, &PanelsManager::Back);
  PanelsEvents::OnShowOverlay.Add(this, &PanelsManager::ShowOverlay);
  PanelsEvents::OnHideOverlay.Add(this, &PanelsManager::HideOverlay);
}

void PanelsManager::OnDisable() {
  PanelsEvents::OnShowPanel.RemoveAll(this);
  PanelsEvents::OnShowNewPanel.RemoveAll(this);
  PanelsEvents::OnBack.RemoveAll(this);
  PanelsEvents::OnShowOverlay.RemoveAll(this);
  PanelsEvents::OnHideOverlay.RemoveAll(this);
}

void PanelsManager::OnStart() {
  if (UseOverlay) CreateOverlay();
}

void PanelsManager::OnUpdate() {
  // Only the main layer listens to the key, so one press is not answered by several managers.
  if (ID != 0 || !UseBackButton || !engine::Input::WentDown(engine::Key::Back)) return;
  if (!_panelStack.empty() && _panelStack.back()->Config.AcceptHardwareBack)
    GoBackOrPress(*_panelStack.back());
  if (UseExitPanel && _panelStack.empty()) OnAttemptToExit.Raise();
}

void PanelsManager::GoBackOrPress(const Panel& top) {
  const engine::Ref<BackKeyButton> press = top.PanelGO ? top.PanelGO->Object().Get<BackKeyButton>() : nullptr;
  if (!press || !press->Button) return PanelsEvents::Back(ID);
  // Back refuses by itself while a panel is hiding. A click does not pass through that check, so
  // it is made here as well.
  if (!_panelHiding) press->Button->Click();
}

void PanelsManager::ShowOrInstantiate(const std::string& panelName, PanelBehavior previousPanelBehavior,
                                      const PanelAction& preAction, const PanelAction& postAction, int pmId) {
  if (pmId != ID || IsSamePanel(panelName)) return;
  StartRoutine(ServeOnceHidden({panelName, preAction, postAction}, previousPanelBehavior));
}

void PanelsManager::ShowNewPanel(const PanelConfigModel& panel, PanelBehavior previousPanelBehavior,
                                 const PanelAction& preAction, const PanelAction& postAction, int pmId) {
  if (pmId != ID) return;
  // A name that is already listed keeps its listed settings, and those passed in are ignored.
  if (!FindConfig(panel.PanelName)) Panels.push_back(panel);
  ShowOrInstantiate(panel.PanelName, previousPanelBehavior, preAction, postAction, pmId);
}

void PanelsManager::Back(int pmId) {
  // GoBack reads the top of the stack without a check of its own, so an empty stack has to be
  // refused here.
  if (pmId == ID && !_panelHiding && !_panelStack.empty()) StartRoutine(GoBack());
}

void PanelsManager::ShowPanelController(int pmId) {
  if (pmId == ID) Object().SetActive(true);
}

void PanelsManager::HidePanelController(int pmId) {
  if (pmId == ID) Object().SetActive(false);
}

void PanelsManager::ShowOverlay(int pmId, float duration) {
  if (pmId == ID && _overlay) _overlay->OverlayIn(duration, true);
}

void PanelsManager::HideOverlay(int pmId, float duration) {
  if (pmId == ID && _overlay) _overlay->OverlayOut(duration, true);
}

// The end of a running hide would deactivate the panel and leave it on the stack, unseen.
engine::Routine PanelsManager::ServeOnceHidden(QueuedPanel request, PanelBehavior behavior) {
  const PanelPtr panel = FindPanel(request.PanelName);
  // GoBack holds GoingBack until it has also shown the panel below or served a queued one. Waiting
  // for Hiding alone would let this request run into the rest of that routine.
  if (panel && panel->Hiding) co_await engine::Until([panel] { return !panel->Hiding && !panel->GoingBack; });
  co_await Serve(request, behavior);
}

engine::Routine PanelsManager::Serve(QueuedPanel request, PanelBehavior behavior) {
  const std::string& name = request.PanelName;
  // Held until the routine ends, by whichever return, and read by IsServing.
  const auto serving = _serving.Hold();
  BusyMark::Token queueTurn;
  if (!FindPanel(name)) {
    if (behavior == PanelBehavior::Queue) {
      // The stack stays empty while the first panel is being made and shown, so the token has to
      // tell a second Queue request to wait. Of two such requests in a row, the first is served
      // and the second stays in the queue until GoBack empties the stack.
      if (!_panelStack.empty() || _isQueueAsyncLoading) {
        _panelsQueued.push_back(request);
        co_return;
      }
      queueTurn = _isQueueAsyncLoading.Hold();
    }
    co_await Make(name);
    // Make gives no result. If it failed there is no panel to find, and if it waited for another
    // request with this name, that one may have put the panel on top already. In both cases the
    // actions are dropped.
    if (!FindPanel(name) || IsSamePanel(name)) co_return;
  }

  const PanelPtr panel = FindPanel(name);
  co_await HidePrevious(behavior, panel);
  // Removing the top can uncover the panel asked for. With the stack [B, A], where A was shown
  // with KeepActive, a request for B with RemoveFromStack leaves B on top and still active, so it
  // is only brought forward: no actions run and no show events are raised.
  if (IsSamePanel(name) && panel->PanelGO && panel->PanelGO->Object().ActiveSelf()) {
    // The panel that has just left may have raised the overlay above this one.
    co_return panel->PanelGO->Object().SetAsLastSibling();
  }
  // Undoes the zero scale from Make, on the first show only, so that a scale set later is left
  // alone.
  if (panel->PanelGO && !std::exchange(panel->Revealed, true))
    panel->PanelGO->Object().SetScale(engine::Vec3::All(1));
  request.PreAction(panel->PanelGO);
  co_await Show(panel);
  // After RemoveFromStack this panel may be the top already, and a push would list it twice in a
  // row.
  if (!IsSamePanel(name)) _panelStack.push_back(panel);
  // Given up only after the push. From here on the stack that is no longer empty makes further
  // Queue requests wait; a release before it would let one slip in between.
  queueTurn.reset();
  request.PostAction(panel->PanelGO);
}

engine::Routine PanelsManager::Make(std::string panelName) {
  // Keeps to one instance for each name: a second request waits for the first to finish, and Serve
  // then looks up the panel that it made.
  if (_panelsUnderWay[panelName]) {
    co_await engine::Until([this, panelName] { return !_panelsUnderWay[panelName]; });
    co_return;
  }
  const auto underWay = _panelsUnderWay[panelName].Hold();
  engine::Ref<engine::SceneObject> instance;
  if (FindConfig(panelName)) {
    LogHelper::LogSdk("PanelSystemManager :: calling : " + panelName);
    // The pool ignores a name it already has. A name without a prefab may still belong to one of
    // the pool's templates.
    if (engine::Prefab::Exists(panelName)) UIPool->AddPrefabToPool(engine::Prefab(panelName));
    const auto reply = UIPool->GetObjectForTypeAsync(panelName, Object());
    if (!reply.Done()) co_await reply;
    instance = reply.Result();
  }
  // Empty if the name is not in Panels, the pool has not loaded yet or has no such entry, or the
  // copy failed. Nothing has been added to _panels, so a later request tries again.
  if (!instance) {
    LogHelper::LogError(engine::Format(
        "PanelsManager :: The panel you want to instanciate ({0}) couldn't be instantiated or doesn't exist",
        panelName));
    co_return;
  }

  const auto panel = _panels.emplace_back(std::make_shared<Panel>());
  panel->Config = *FindConfig(panelName);
  panel->PanelGO = instance->Get<PanelGameObject>();
  // A new instance is active already, and must not be seen while the panel before it hides.
  instance->SetScale({});
  instance->SetLocalPosition(panel->Config.Position);
  if (panel->PanelGO) SeeSizeConstraints(*panel->PanelGO);
}

// With the stack [A, B, C], KeepInStack hides C and leaves all three listed, RemoveFromStack hides
// C and leaves [A, B], and ClearStack hides A, B and then C and leaves none.
engine::Routine PanelsManager::HidePrevious(PanelBehavior behavior, PanelPtr nextPanel) {
  if (_panelStack.empty() || behavior == PanelBehavior::KeepActive || behavior == PanelBehavior::Queue)
    co_return;
  const PanelPtr previous = _panelStack.back();
  if (behavior == PanelBehavior::RemoveFromStack) _panelStack.pop_back();
  if (behavior == PanelBehavior::ClearStack) {
    // A copy, because the stack may change during the waits of the loop.
    const std::vector<PanelPtr> below(_panelStack.begin(), _panelStack.end() - 1);
    for (const PanelPtr& panel : below) co_await Hide(panel, nullptr);
    _panelStack.clear();
  }
  co_await Hide(previous, nextPanel);
}

engine::Routine PanelsManager::GoBack() {
  const PanelPtr leaving = _panelStack.back();
  const auto goingBack = leaving->GoingBack.Hold();
  // Popped before the hide, so that during it the stack already shows the result: the leaving
  // panel no longer counts as the top, nor in OverlaysActive.
  _panelStack.pop_back();
  const PanelPtr next = _panelStack.empty() ? nullptr : _panelStack.back();
  std::optional<QueuedPanel> queued;
  if (!next && !_panelsQueued.empty()) {
    queued = _panelsQueued.front();
    _panelsQueued.pop_front();
  }

  co_await Hide(leaving, next);
  if (next) {
    co_await Show(next);
  } else if (!queued) {
    PanelsEvents::PanelStackIsEmpty();
  } else if (!IsSamePanel(queued->PanelName)) {
    // With Queue, the request could land in the queue again if another panel had joined the stack
    // during the hide.
    co_await Serve(*queued, PanelBehavior::KeepInStack);
  }
}

engine::Routine PanelsManager::Show(PanelPtr panel) {
  if (!CheckPanelGameObject(*panel)) co_return;
  const auto view = panel->PanelGO;
  // The overlay moves to the end of the siblings first and the panel after it, which puts the
  // overlay directly beneath the panel. The other way round it would cover the panel.
  if (panel->Config.UseOverlay) OverlayIn(*view);
  PanelsEvents::PanelStartShowing(*panel, ID);
  view->Object().SetAsLastSibling();
  view->Object().SetActive(true);
  const float duration = view->StartShowing();
  TrackPanel("Show", panel->Config);
  if (panel->Config.WaitForPanelAnimations) co_await engine::RealSeconds(duration);
  view->CompleteShowing();
  PanelsEvents::PanelShown(*panel, ID);
}

engine::Routine PanelsManager::Hide(PanelPtr panel, PanelPtr nextPanel) {
  if (!CheckPanelGameObject(*panel)) co_return;
  const auto view = panel->PanelGO;
  // The first token makes the manager drop Back, and the second makes a request for this very
  // panel wait. Both are let go when the routine ends or is stopped.
  const auto anyHiding = _panelHiding.Hold();
  const auto thisHiding = panel->Hiding.Hold();
  PanelsEvents::PanelStartHiding(*panel, ID);
  const float duration = view->StartHiding();
  // If the next panel uses the overlay too, it stays up instead of fading out and in again.
  if (panel->Config.UseOverlay && !(nextPanel && nextPanel->Config.UseOverlay)) OverlayOut(*view);
  TrackPanel("Hide", panel->Config);
  if (panel->Config.WaitForPanelAnimations) co_await engine::RealSeconds(duration);
  view->CompleteHiding();
  view->Object().SetActive(false);
  PanelsEvents::PanelHidden(*panel, ID);
}

PanelsManager::PanelPtr PanelsManager::FindPanel(const std::string& panelName) const {
  for (const PanelPtr& panel : _panels) {
    if (panel->Config.PanelName == panelName) return panel;
  }
  return nullptr;
}

// The result points into Panels and can be invalidated when ShowNewPanel adds an entry. Don't keep
// it over a wait; Make looks it up afresh and copies it.
const PanelConfigModel* PanelsManager::FindConfig(const std::string& panelName) const {
  const auto found = std::ranges::find(Panels, panelName, &PanelConfigModel::PanelName);
  return found == Panels.end() ? nullptr : &*found;
}

void PanelsManager::CreateOverlay() {
  const auto object = engine::SceneObject::Create("OVERLAY", Object());
  object->SetLayer("UI");
  _overlay = object->Add<Overlay>();
  _overlay->Setup(OverlayAlpha, OverlayWithAnimation);
}

void PanelsManager::OverlayIn(const PanelGameObject& panel) {
  // Unless the manager's own UseOverlay is set there is no overlay, and the setting of a panel has
  // no effect.
  if (!_overlay) return;
  // Unscaled, like the RealSeconds waits in Show and Hide, so that fade and panel keep the same
  // time when the game's time scale changes.
  _overlay->OverlayIn(panel.InDuration, true);
  _overlay->Object().SetAsLastSibling();
}

void PanelsManager::OverlayOut(const PanelGameObject& panel) {
  if (!_overlay) return;
  // With at most one overlay user on the stack the overlay fades out. With two or more it stays
  // and moves down one place among its siblings, say from index 5 to 4, and never below 0.
  if (OverlaysActive() <= 1) {
    _overlay->OverlayOut(panel.OutDuration, true);
  } else {
    _overlay->Object().SetSiblingIndex(std::max(0, _overlay->Object().SiblingIndex() - 1));
  }
}

// Counts entries of the stack, including panels that are hidden but kept there.
int PanelsManager::OverlaysActive() const {
  const auto dims = [](const PanelPtr& panel) { return panel->PanelGO && panel->Config.UseOverlay; };
  return static_cast<int>(std::ranges::count_if(_panelStack, dims));
}

}  // namespace moonmill
