#pragma once

#include "core/startup/Singleton.h"
#include "shop/screen/ShopDialog.h"
#include "shop/screen/ShopScrollToSection.h"

namespace moonmill {

class GlimmetShopGridItemFreeDaily;

// The shop screen. It is built once, when loading ends, and watches the daily gift even while it is closed.
class GlimmetShopDialog : public Singleton<GlimmetShopDialog, ShopDialog> {
 public:
  static inline engine::Event<> OnShopPopulated;
  static inline engine::Event<> OnFreeItemReady;
  static inline engine::Event<> OnFreeItemNotReady;
  static inline engine::Event<> OnPanelOpen;

  engine::Ref<engine::SceneObject> ShopContent;
  engine::Ref<engine::SceneObject> SectionsParent;
  engine::Ref<ShopScrollToSection> Scroller;
  // What last sent the player to a section.
  std::string Origin;

  void Fields(engine::Archive& archive) override;

  void OpenDialog();
  void CloseDialog();
  bool IsDialogOpen() const;
  void ScrollToSection(const std::string& sectionId, const std::string& origin);
  void SetFreeDailyShopGridItem(engine::Ref<GlimmetShopGridItemFreeDaily> card) { _freeDailyCard = card; }

 private:
  void OnCreate() override;
  void OnEnable() override {}
  void OnDisable() override {}
  void OnPause(bool paused) override;
  void PopulateShop() override;
  void CheckFreeItemStatus();
  void FreeDailyItemPurchased() { CheckFreeItemStatus(); }
  void TimeTravelApplied() { CheckFreeItemStatus(); }

  engine::Ref<GlimmetShopGridItemFreeDaily> _freeDailyCard;
};

}  // namespace moonmill
