#pragma once

#include "core/panels/BusyMark.h"
#include "core/panels/PanelsEvents.h"
#include "core/pools/ObjectPool.h"

namespace moonmill {

class Overlay;

// One layer of panels: serves the `PanelsEvents` requests that carry its id. A panel is made at its first
// request and kept, and joins the stack when its show has ended.
class PanelsManager : public engine::Component {
 public:
  // The back key was pressed and the main layer is empty.
  static inline engine::Event<> OnAttemptToExit;

  int ID = 0;
  bool UseOverlay = false;
  float OverlayAlpha = 0.5f;
  bool OverlayWithAnimation = false;
  std::vector<PanelConfigModel> Panels;
  // Needs an entry only for a panel that should be made ahead.
  engine::Ref<ObjectPool> UIPool;
  bool UseExitPanel = true;
  bool UseBackButton = true;

  void Fields(engine::Archive& archive) override;

  // The top of the stack, or null.
  std::shared_ptr<const PanelModel> GetActivePanel() const;
  bool IsSamePanel(const std::string& panelName) const;
  // A panel has been asked for and is not on the stack yet.
  bool IsServing() const { return static_cast<bool>(_serving); }
  // Whether going back now would close the panel on this object, and no other.
  bool WouldClose(const engine::SceneObject& panel) const;
  // While this is so, a Back is dropped.
  bool IsHiding() const { return static_cast<bool>(_panelHiding); }

 private:
  struct Panel : PanelModel {
    bool Revealed = false;
    BusyMark Hiding;
    BusyMark GoingBack;
  };
  using PanelPtr = std::shared_ptr<Panel>;
  struct QueuedPanel {
    std::string PanelName;
    PanelAction PreAction;
    PanelAction PostAction;
  };

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void OnUpdate() override;

  void ShowOrInstantiate(const std::string& panelName, PanelBehavior previousPanelBehavior,
                         const PanelAction& preAction, const PanelAction& postAction, int pmId);
  void ShowNewPanel(const PanelConfigModel& panel, PanelBehavior previousPanelBehavior,
                    const PanelAction& preAction, const PanelAction& postAction, int pmId);
  void Back(int pmId);
  // For the back key: the top panel's own button when it names one, else back.
  void GoBackOrPress(const Panel& top);
  void ShowPanelController(int pmId);
  void HidePanelController(int pmId);
  void ShowOverlay(int pmId, float duration);
  void HideOverlay(int pmId, float duration);

  engine::Routine ServeOnceHidden(QueuedPanel request, PanelBehavior behavior);
  engine::Routine Serve(QueuedPanel request, PanelBehavior behavior);
  engine::Routine Make(std::string panelName);
  engine::Routine HidePrevious(PanelBehavior behavior, PanelPtr nextPanel);
  engine::Routine GoBack();
  engine::Routine Show(PanelPtr panel);
  engine::Routine Hide(PanelPtr panel, PanelPtr nextPanel);
  PanelPtr FindPanel(const std::string& panelName) const;
  const PanelConfigModel* FindConfig(const std::string& panelName) const;

  void CreateOverlay();
  void OverlayIn(const PanelGameObject& panel);
  void OverlayOut(const PanelGameObject& panel);
  int OverlaysActive() const;

  std::vector<PanelPtr> _panels;
  std::vector<PanelPtr> _panelStack;
  std::deque<QueuedPanel> _panelsQueued;
  engine::OrderedMap<std::string, BusyMark> _panelsUnderWay;
  BusyMark _serving;
  BusyMark _panelHiding;
  BusyMark _isQueueAsyncLoading;
  engine::Ref<Overlay> _overlay;
};

}  // namespace moonmill
