#pragma once

#include "core/layout/HorizontalLayoutGroup.h"
#include "core/widgets/ProgressBar.h"
#include "engine/Kernel.h"

namespace moonmill {

// A bar with one segment for each milestone of the level. It empties as they are completed.
class MilestoneProgressBar : public engine::Component {
 public:
  std::vector<engine::Ref<engine::SceneObject>> Segments;
  engine::Ref<moonmill::ProgressBar> ProgressBar;
  engine::Ref<HorizontalLayoutGroup> HorizontalLG;

  void Fields(engine::Archive& archive) override;

  void Initialize(int milestonesToComplete);
  void Refresh(bool animate);

 private:
  int _goal = 0;
};

}  // namespace moonmill
