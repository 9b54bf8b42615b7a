#pragma once

#include "engine/ui/Label.h"
#include "shop/boxes/DoubleStageLootboxSpineAnimation.h"

namespace moonmill {

// The decoration box: when it opens, the prize shows its name, its rarity and the bonus it gives,
// as a Pockle's box shows a Pockle's.
class DecorationLootboxSpineAnimation : public DoubleStageLootboxSpineAnimation {
 public:
  // Holds the labels; hidden until the box opens on a decoration.
  engine::Ref<engine::SceneObject> Details;
  engine::Ref<engine::Label> NameLabel;
  engine::Ref<engine::Label> RarityLabel;
  engine::Ref<engine::Label> BonusLabel;
  // The rarity's colour, from common up.
  std::vector<engine::Color> RarityColors;
  float DetailsDelay = 0.5f;

  void Fields(engine::Archive& archive) override;

 protected:
  void SecondStageBehaviour() override;
  void OnComplete() override;

 private:
  void ShowDetails();
};

}  // namespace moonmill
