#pragma once

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shell/dialogs/ConfirmationDialogGridItem.h"

namespace moonmill {

struct ChangeDecorationConfirmationDialogModel : ConfirmationDialogModel {
  std::string LabelText;
  // Without "_icon".
  std::string SpriteKey;
};

// The body of the question whether to move a decoration from another slot.
class ChangeDecorationConfirmationDialogGridItem : public ConfirmationDialogGridItem {
 public:
  engine::Ref<engine::Label> BodyText;
  engine::Ref<engine::Image> Image;

  void Fields(engine::Archive& archive) override;
  bool Populate(const ConfirmationDialogModel& model) override;
};

}  // namespace moonmill
