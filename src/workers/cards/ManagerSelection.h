#pragma once

#include "engine/Kernel.h"
#include "engine/tween/Tween.h"

namespace moonmill {

// The strip of icons in which a generator's Pockle is chosen. Only one is open at a time.
class ManagerSelection : public engine::Component {
 public:
  // Raise it to close every open strip.
  static inline engine::Event<> OnCloseManagerSelection;

  engine::Ref<engine::SceneObject> ManagerSelectionPanel;
  engine::Ref<engine::SceneObject> ArrowButton;
  engine::Ref<engine::SceneObject> CloseOverlay;
  std::vector<engine::Ref<engine::SceneObject>> ManagerIcons;
  engine::Event<> OnCloseSelection;

  void Fields(engine::Archive& archive) override;

  void OpenSelection();
  // Does nothing until the strip has opened fully.
  void CloseSelection();

 private:
  void OnEnable() override;
  void OnDisable() override;

  void Opened();

  engine::Tween _opening;
  bool _isOpen = false;
};

}  // namespace moonmill
