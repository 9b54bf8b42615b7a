#pragma once

#include "core/panels/PanelModel.h"

namespace moonmill {

// Requests to the panel managers, and their reports. `pmId` picks the manager; 0 is the main one.
class PanelsEvents {
 public:
  static inline engine::Event<std::string, PanelBehavior, PanelAction, PanelAction, int> OnShowPanel;
  static inline engine::Event<PanelConfigModel, PanelBehavior, PanelAction, PanelAction, int> OnShowNewPanel;
  static inline engine::Event<int> OnBack;
  static inline engine::Event<int, float> OnShowOverlay;
  static inline engine::Event<int, float> OnHideOverlay;
  static inline engine::Event<int> OnShowPanelSystemManager;
  static inline engine::Event<int> OnHidePanelSystemManager;

  static inline engine::Event<PanelModel, int> OnPanelStartShowing;
  static inline engine::Event<PanelModel, int> OnPanelShown;
  static inline engine::Event<PanelModel, int> OnPanelStartHiding;
  static inline engine::Event<PanelModel, int> OnPanelHidden;
  static inline engine::Event<> OnPanelStackIsEmpty;

  // `preAction` runs just before the show and `postAction` after it. A request for the panel on top is
  // dropped with both.
  static void ShowPanel(const std::string& panelName,
                        PanelBehavior previousPanelBehavior = PanelBehavior::KeepInStack,
                        const PanelAction& preAction = {}, const PanelAction& postAction = {}, int pmId = 0) {
    OnShowPanel.Raise(panelName, previousPanelBehavior, preAction, postAction, pmId);
  }
  // The same for a panel that the manager may not list yet.
  static void ShowNewPanel(const PanelConfigModel& panel,
                           PanelBehavior previousPanelBehavior = PanelBehavior::KeepInStack,
                           const PanelAction& preAction = {}, const PanelAction& postAction = {},
                           int pmId = 0) {
    OnShowNewPanel.Raise(panel, previousPanelBehavior, preAction, postAction, pmId);
  }
  // Dropped while a panel is hiding.
  static void Back(int pmId = 0) { OnBack.Raise(pmId); }
  static void ShowOverlay(int pmId, float duration) { OnShowOverlay.Raise(pmId, duration); }
  static void HideOverlay(int pmId, float duration) { OnHideOverlay.Raise(pmId, duration); }
  static void ShowPanelSystemManager(int psmId) { OnShowPanelSystemManager.Raise(psmId); }
  static void HidePanelSystemManager(int pmId) { OnHidePanelSystemManager.Raise(pmId); }

  static void PanelStartShowing(const PanelModel& panel, int pmId) { OnPanelStartShowing.Raise(panel, pmId); }
  static void PanelShown(const PanelModel& panel, int pmId) { OnPanelShown.Raise(panel, pmId); }
  static void PanelStartHiding(const PanelModel& panel, int pmId) { OnPanelStartHiding.Raise(panel, pmId); }
  static void PanelHidden(const PanelModel& panel, int pmId) { OnPanelHidden.Raise(panel, pmId); }
  static void PanelStackIsEmpty() { OnPanelStackIsEmpty.Raise(); }
};

}  // namespace moonmill
