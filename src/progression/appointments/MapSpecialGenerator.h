#pragma once

#include <memory>

#include "data/items/BaseItemModel.h"
#include "progression/appointments/MapGenerator.h"

namespace moonmill {

// A spot that is opened by owning an item, not by clearing a block.
class MapSpecialGenerator : public MapGenerator {
 public:
  // Shown in place of the ring while the spot is for sale: a tap opens a paid offer, not a free reward.
  engine::Ref<engine::SceneObject> ForSaleMark;

  void Fields(engine::Archive& archive) override;
  void InitializeMapGenerator(engine::Ref<MapMainBuilding> ignored) override;
  bool IsUnlocked() const override;
  void UpdateProgression() override;

  // The first map building of the catalogue that names the spot; null when none does.
  static std::shared_ptr<BaseItemModel> FindOpeningItem(const std::string& spotId);
};

}  // namespace moonmill
