/*
 * Fills a confirmation dialog's row with a shop item's picture and question, after checking that
 * the general model it receives is of the shop's kind.
 */
#pragma once

#include "progression/LoadIcon.h"
#include "shell/dialogs/ConfirmationDialogGridItem.h"

namespace moonmill {

// Derives from the general model so that it can be passed wherever that one is expected; Populate
// gets the shop's fields back with a cast.
struct ShopConfirmationDialogModel : ConfirmationDialogModel {
  std::string LabelText;
  std::string SpriteKey;
};

// The confirmation dialog's row for a shop item: its picture and the question.
class ShopConfirmationDialogGridItem : public ConfirmationDialogGridItem {
 public:
  engine::Ref<engine::Label> BodyText;
  engine::Ref<engine::Image> Image;

  void Fields(engine::Archive& archive) override {
    archive("BodyText", BodyText);
    archive("Image", Image);
  }

  bool Populate(const ConfirmationDialogModel& model) override {
    const auto* purchase = dynamic_cast<const ShopConfirmationDialogModel*>(&model);
    // A model of another kind is declined before any part is touched.
    if (!purchase) return false;
    BodyText->SetText(purchase->LabelText);
    LoadIcon(Image, purchase->SpriteKey);
    return true;
  }
};

}  // namespace moonmill
