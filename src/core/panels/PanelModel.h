#pragma once

#include "core/panels/PanelGameObject.h"

namespace moonmill {

// What becomes of the panel on top when another is shown.
enum class PanelBehavior {
  KeepInStack,      // hidden, and shown again on the way back
  KeepActive,       // stays visible underneath
  RemoveFromStack,  // hidden for good
  ClearStack,       // hidden for good, with all below it
  Queue,            // the new panel waits for an empty stack, unless it has been made before
};

struct PanelConfigModel {
  // The file name of the panel's prefab.
  std::string PanelName;
  bool UseOverlay = true;
  bool SendAnalyticsEvent = false;
  bool AcceptHardwareBack = true;
  engine::Vec3 Position;
  bool WaitForPanelAnimations = true;

  void Fields(engine::Archive& archive) {
    archive.Asset<engine::Prefab>("PanelName", PanelName);
    archive("UseOverlay", UseOverlay);
    archive("SendAnalyticsEvent", SendAnalyticsEvent);
    archive("AcceptHardwareBack", AcceptHardwareBack);
    archive("Position", Position);
    archive("WaitForPanelAnimations", WaitForPanelAnimations);
  }
};

// A panel that has been made.
struct PanelModel {
  PanelConfigModel Config;
  engine::Ref<PanelGameObject> PanelGO;
};

// {this, [this](PanelGameObject* panel) { panel->Object().Get<MyDialog>()->Populate(...); }}
using PanelAction = engine::Callback<engine::Ref<PanelGameObject>>;

}  // namespace moonmill
