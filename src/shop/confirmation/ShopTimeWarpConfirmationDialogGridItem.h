/*
 * Adds a description, a resource icon written as text and an amount to the shop's confirmation
 * row, and leaves the picture and the question to the base class.
 */
#pragma once

#include "core/layout/HorizontalLayoutGroup.h"
#include "shop/confirmation/ShopConfirmationDialogGridItem.h"

namespace moonmill {

// It is also a ShopConfirmationDialogModel, so the base row's cast accepts it when Populate passes
// the same model on.
struct ShopTimeWarpConfirmationDialogModel : ShopConfirmationDialogModel {
  std::string DescriptionText;
  std::string IconResourceText;
  std::string AmountText;
};

// The row for a time warp, which also says how much it would bring in.
class ShopTimeWarpConfirmationDialogGridItem : public ShopConfirmationDialogGridItem {
 public:
  engine::Ref<engine::Label> Description;
  engine::Ref<engine::Label> ResourceTextIcon;
  engine::Ref<engine::Label> AmountText;
  engine::Ref<HorizontalLayoutGroup> TextHorizontalLayout;

  void Fields(engine::Archive& archive) override {
    // Without this call BodyText and Image would not be bound, and the base Populate needs both.
    ShopConfirmationDialogGridItem::Fields(archive);
    archive("Description", Description);
    archive("ResourceTextIcon", ResourceTextIcon);
    archive("AmountText", AmountText);
    archive("TextHorizontalLayout", TextHorizontalLayout);
  }

  bool Populate(const ConfirmationDialogModel& model) override {
    const auto* warp = dynamic_cast<const ShopTimeWarpConfirmationDialogModel*>(&model);
    // A plain shop model is declined here, although the base row would accept it, because it lacks
    // the three extra texts.
    if (!warp) return false;
    Description->SetText(warp->DescriptionText);
    ResourceTextIcon->SetText(warp->IconResourceText);
    AmountText->SetText(warp->AmountText);
    // Comes after the texts, so that the layout is worked out from the new strings.
    TextHorizontalLayout->Rebuild();
    return ShopConfirmationDialogGridItem::Populate(model);
  }
};

}  // namespace moonmill
