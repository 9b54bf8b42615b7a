/*
 * Ties one decoration model to one slot and to the dialog that lists it. DecorationsDialog draws
 * the card from a pool, passes model, slot and itself to InitializeDecorationGridItem, activates
 * it, and pools it again once the picker has slid away. One object can therefore stand for
 * different decorations over its life, and its notification dot reads the current one back from
 * it.
 */
#pragma once

#include <string>

#include "engine/Kernel.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "progression/decorations/DecorationGridItemNotificationDot.h"
#include "progression/decorations/DecorationModel.h"

namespace moonmill {

class DecorationsDialog;
class TutorialHighlightItem;

// The picker's card for one decoration.
class DecorationGridItem : public engine::Component {
 public:
  engine::Ref<engine::Image> DecorationRarityBackground;
  engine::Ref<engine::Image> DecorationImage;
  engine::Ref<engine::Label> DecorationNameLabel;
  engine::Ref<engine::Image> StatusImage;
  // One of these four shows.
  engine::Ref<engine::SceneObject> ChangeObject;
  engine::Ref<engine::SceneObject> LockedObject;
  engine::Ref<engine::SceneObject> EquippedObject;
  engine::Ref<engine::SceneObject> BuyObject;
  engine::Ref<engine::Label> BuyCost;
  engine::Ref<engine::SceneObject> BonusContainer;
  engine::Ref<engine::Label> BonusLabel;
  engine::Ref<engine::SceneObject> SelectedFrameObject;
  engine::Ref<TutorialHighlightItem> HighlightItem;
  engine::Ref<DecorationGridItemNotificationDot> NotificationDot;

  void Fields(engine::Archive& archive) override;
  void InitializeDecorationGridItem(const moonmill::DecorationModel& model,
                                    const std::string& decorationIndex,
                                    engine::Ref<DecorationsDialog> dialog);

  // Previews it, and places it.
  void SelectDecoration();
  void ChangeDecoration();
  // Refers into the card's own model, so copy the text if it must outlast the card or its present
  // decoration.
  const std::string& GetDecorationId() const { return _decorationModel.DecorationId; }
  const moonmill::DecorationModel& DecorationModel() const { return _decorationModel; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnDecorationChanged(const std::string& decorationIndex, const std::string& decorationId);
  void LoadSprite(engine::Ref<engine::Image> image, const std::string& key);
  void RefreshEquippedState();
  void RefreshStatusIcon();
  void RefreshBonus();
  void MarkAsSeen() const;

  // Kept by value, since the dialog passes an element of a temporary list that is gone once its
  // loop ends.
  moonmill::DecorationModel _decorationModel;
  std::string _decorationIndex;
  engine::Ref<DecorationsDialog> _decorationsDialog;
};

}  // namespace moonmill
