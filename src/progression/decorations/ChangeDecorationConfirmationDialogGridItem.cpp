/*
 * Fills the body of a confirmation dialog with a text and an icon, provided the model is of the
 * matching type.
 */
#include "progression/decorations/ChangeDecorationConfirmationDialogGridItem.h"

#include "data/sprites/SpriteManager.h"

namespace moonmill {

void ChangeDecorationConfirmationDialogGridItem::Fields(engine::Archive& archive) {
  archive("BodyText", BodyText);
  archive("Image", Image);
}

bool ChangeDecorationConfirmationDialogGridItem::Populate(const ConfirmationDialogModel& model) {
  const auto* question = dynamic_cast<const ChangeDecorationConfirmationDialogModel*>(&model);
  // Another kind of model is refused before any widget is touched.
  if (!question) return false;
  BodyText->SetText(question->LabelText);
  // The icon is set by a callback, so the true below means that the model fitted, not that the
  // image was found.
  SpriteManager::Instance->GetSprite(
      question->SpriteKey + "_icon",
      {this, [this](const engine::Sprite& sprite) { Image->Sprite = sprite; }});
  return true;
}

}  // namespace moonmill
