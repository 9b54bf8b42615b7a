#pragma once

#include <vector>

#include "core/panels/PanelsManager.h"
#include "core/startup/Singleton.h"

namespace moonmill {

struct QueuedAction {
  engine::Callback<> Callback;
  int Priority = 0;
};

// The game's panel managers, and the queue of dialogs that must not interrupt another.
class PanelManagerInstance : public Singleton<PanelManagerInstance> {
 public:
  engine::Ref<PanelsManager> MainPanelManager;
  engine::Ref<PanelsManager> TutorialPanelManager_Front;
  engine::Ref<PanelsManager> TutorialPanelManager_Back;

  void Fields(engine::Archive& archive) override;

  // Runs the callback at the end of a frame in which no panel shows, the highest priority first. Each check
  // runs one callback, so one that opens nothing leaves the rest waiting for the next panel to hide.
  void ShowWhenNothingShowing(engine::Callback<> callback, int priority);
  bool IsSomethingShowing() const;

 private:
  // A panel joins the stack only after its show, so a second check this soon would not see it.
  static constexpr float CoolingSeconds = 0.1f;

  void OnEnable() override;
  void OnDisable() override;

  void OnPanelHidden() { CheckIfWaiting(); }
  void OnPockleUnlockAnimationComplete() { CheckIfWaiting(); }
  void CheckIfWaiting();
  void StartCheck();
  engine::Routine CheckIfShouldTrigger();

  std::vector<QueuedAction> _callbacks;
  bool _checking = false;
};

}  // namespace moonmill
