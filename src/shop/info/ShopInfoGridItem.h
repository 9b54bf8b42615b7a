#pragma once

#include "data/items/DropableModel.h"
#include "engine/Kernel.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace moonmill {

// One entry of a bundle in the info dialog. Neighbours lean opposite ways.
class ShopInfoGridItem : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> Content;
  engine::Ref<engine::SceneObject> PlusImageContainer;
  engine::Ref<engine::Image> RewardImage;
  engine::Ref<engine::Label> RewardText;

  void Fields(engine::Archive& archive) override;
  void Initialize(const DropableModel* dropableModel, bool isFirstItem);

 private:
  void OnDisable() override;
  void Lean();

  std::optional<float> _originalAngle;
};

}  // namespace moonmill
