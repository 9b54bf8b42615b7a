#pragma once

#include <string>
#include <vector>

#include "core/panels/PanelModel.h"
#include "engine/Kernel.h"

namespace moonmill {

// Lifts a piece of the HUD above the dialogs while one of the listed panels shows.
class MoveUIToFront : public engine::Component {
 public:
  // Requests by `Id`.
  static inline engine::Event<std::string> OnBringToFront;
  static inline engine::Event<std::string> OnPutBack;

  std::vector<std::string> PanelNames;
  std::string Id;
  engine::Ref<engine::SceneObject> FrontParent;

  void Fields(engine::Archive& archive) override;

  void BringToFront(const std::string& id);
  void PutBack(const std::string& id);

 private:
  void OnEnable() override;
  void OnDisable() override;

  void PanelStartsShowing(const PanelModel& panel, int pmId);
  void PanelLeaves(int pmId);
  engine::Routine FollowPanel(std::string panelName);
  engine::Routine PutBackIfNoPanel();

  engine::Ref<engine::SceneObject> _parent;
  int _siblingIndex = 0;
};

}  // namespace moonmill
