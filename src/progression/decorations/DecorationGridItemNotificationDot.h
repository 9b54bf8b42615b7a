#pragma once

#include "core/widgets/InGameNotificationDot.h"

namespace moonmill {

class DecorationGridItem;

// The red dot of a card whose decoration has never been seen.
class DecorationGridItemNotificationDot : public InGameNotificationDot {
 public:
  // Binds it to the card on the same object.
  void Initialize();
  void ShowNotification() override;
  void EnableNotification() override { ShowNotification(); }

 private:
  // A card is enabled before it knows its decoration.
  void OnEnable() override {}

  engine::Ref<DecorationGridItem> _decorationGridItem;
};

}  // namespace moonmill
