#pragma once

#include "engine/Kernel.h"

namespace moonmill {

// On the root of every panel: tells the manager how long showing and hiding take, and the panel's content
// when they happen.
class PanelGameObject : public engine::Component {
 public:
  // In UI units; 0 is no limit.
  float MaxWidth = 0;
  float MaxHeight = 0;
  engine::Actions OnPanelStartedShowing;
  engine::Actions OnPanelFullyShown;
  engine::Actions OnPanelStartedHiding;
  engine::Actions OnPanelFullyHidden;
  float InDuration = 0;
  float OutDuration = 0;

  void Fields(engine::Archive& archive) override;

  // The two starts give their duration in seconds.
  virtual float StartShowing();
  virtual void CompleteShowing() { PanelFullyShown(); }
  virtual float StartHiding();
  virtual void CompleteHiding() { PanelFullyHidden(); }

  void PanelStartedShowing() { OnPanelStartedShowing.Raise(); }
  void PanelFullyShown() { OnPanelFullyShown.Raise(); }
  void PanelStartedHiding() { OnPanelStartedHiding.Raise(); }
  void PanelFullyHidden() { OnPanelFullyHidden.Raise(); }

  // For a close button, as the action "Back": goes back if this panel is on top.
  void Back();
};

}  // namespace moonmill
