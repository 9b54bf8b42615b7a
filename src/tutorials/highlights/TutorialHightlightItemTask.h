#pragma once

#include "tutorials/highlights/TutorialHighlightTask.h"

namespace moonmill {

// Turns a highlight on once its cell shows one task.
class TutorialHightlightItemTask : public engine::Component {
 public:
  // Stopped for good when the ads tutorial begins.
  engine::Ref<engine::Component> HorizontalLayout;
  engine::Ref<TutorialHighlightTask> HighlightItem;
  // The task's id.
  std::string GeneratorName;

  void Fields(engine::Archive& archive) override;

  void InitializeTutorialHighlight(const std::string& name);

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace moonmill
