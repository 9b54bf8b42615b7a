#pragma once

#include "RewardsFixture.h"
#include "core/panels/PanelsEvents.h"
#include "shop/cards/ShopGridItem.h"
#include "shop/catalogue/ShopManager.h"

namespace moonmill {

// The whole game, with a way to put a small shop of the test's own in it.
class ShopFixture : public RewardsFixture {
 public:
  // One section, "daily", with these items.
  void SetShop(const std::string& items, const std::string& sectionData = "{}") {
    SetConfig("shop", R"({"ShopSections": [{"Id": "daily", "PrefabName": "ShopSectionOfThree", "Data": )" +
                          sectionData + R"(}], "ShopItems": [)" + items + "]}");
  }

  void EnterShop(int32_t gems = 0) {
    Enter();
    PlayerManager::Instance->ChangeCurrency("hard", gems - Balance("hard"));
    Drive("tap ShopTab\nwait 0.5");
  }

  void CloseReveal() {
    Drive(
        "wait until /panel == \"RevealPanel\" within 3\ntap Continue until /panel != \"RevealPanel\" within "
        "60\nwait 0.1");
  }

  static ShopGridItem& Card(const std::string& id) { return *Find("Sections/" + id).Get<ShopGridItem>(); }
  static int32_t Counter(const std::string& key) { return PlayerManager::Instance->GetCounter(key); }
};

}  // namespace moonmill
