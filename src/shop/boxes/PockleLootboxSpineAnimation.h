#pragma once

#include "core/layout/LayoutGroup.h"
#include "shop/boxes/PockleCardSpineAnimation.h"

namespace moonmill {

// A box of one Pockle: it shows only the first card, and always as a new one.
class PockleLootboxSpineAnimation : public PockleCardSpineAnimation {
 public:
  engine::Ref<engine::SceneObject> ContainersParent;
  engine::Ref<engine::CanvasGroup> NameLabelCanvasGroup;
  engine::Ref<LayoutGroup> PockleInfoHLG;

  void Fields(engine::Archive& archive) override;

 private:
  void Appear() override;
  void ScreenTaped() override;
  engine::CanvasGroup& NameGroup() const override { return *NameLabelCanvasGroup; }
  engine::SceneObject& Details() const override { return *ContainersParent; }
  bool IsCardNew() const override { return true; }
  void ShowCard(bool isNew) override;
};

}  // namespace moonmill
