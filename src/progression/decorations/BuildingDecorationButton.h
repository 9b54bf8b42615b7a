#pragma once

#include <string>

#include "core/prerequisites/IPrerequisite.h"
#include "core/widgets/FloatingButton.h"
#include "engine/ui/Image.h"

namespace moonmill {

// Floats over a slot in the decoration mode, and opens the picker for it.
class BuildingDecorationButton : public engine::Component {
 public:
  // The slot's id.
  std::string DecorationIndexId;
  engine::Ref<engine::Image> IconImage;
  engine::Ref<engine::SceneObject> ButtonContent;
  // Only for its bobbing, which starts once the slot is unlocked.
  engine::Ref<FloatingButton> FloatingEffect;
  // The text of what opens the slot, which a tap on it says while it is locked.
  std::string LockedHintKey;

  void Fields(engine::Archive& archive) override;
  void Initialize(PrerequisiteList prerequisites, std::string decorationIndexId);
  void ClickedDecorationsButton();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void CheckUnlocked();
  void ShowInDecorationMode();
  void SayWhyLocked();

  PrerequisiteList _prerequisites;
};

}  // namespace moonmill
