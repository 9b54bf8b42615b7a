#pragma once

#include "data/player/PlayerManager.h"
#include "shop/screen/GlimmetShopDialog.h"
#include "tutorials/stages/TutorialStageWithPointer.h"

namespace moonmill {

// Scrolls the shop to the decoration pack and waits for the first decoration.
class TutorialPurchaseDecorationsLootbox : public TutorialStageWithPointer {
 private:
  void OnEnable() override {
    TutorialStageWithPointer::OnEnable();
    CompleteWhen(PlayerManager::OnItemsAdded, [](const PlayerItemList& items) {
      return std::ranges::any_of(items, [](const PlayerItemModel& item) { return item.Name == "rare_02"; });
    });
    GlimmetShopDialog::Instance->ScrollToSection("daily", "ftue_decorations");
  }
};

}  // namespace moonmill
