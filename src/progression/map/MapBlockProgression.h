#pragma once

#include <vector>

#include "engine/ui/Label.h"

#include "core/startup/Singleton.h"
#include "core/widgets/ProgressBar.h"

namespace moonmill {

// The bar under the current block: one segment for each of its levels.
class MapBlockProgression : public Singleton<MapBlockProgression> {
 public:
  engine::Ref<engine::SceneObject> Content;
  engine::Ref<ProgressBar> CompletedBar;
  engine::Ref<ProgressBar> CurrentBar;
  engine::Ref<engine::Label> BuildingNameLabel;
  // The first divides a bar of two levels, the second one of three, and so on.
  std::vector<engine::Ref<engine::SceneObject>> Separators;

  void Fields(engine::Archive& archive) override;
  void Refresh();

 private:
  void RefreshBars(int levelsDone, int levels);
  void RefreshSeparators(int levels);

  engine::Ref<engine::SceneObject> _separatorSelected;
};

}  // namespace moonmill
