#pragma once

#include "engine/Kernel.h"

namespace moonmill {

// Opens the shop at a section, unless a dialog is showing.
class GoToShopSectionButton : public engine::Component {
 public:
  std::string ShopSectionId;
  std::string Origin;

  void Fields(engine::Archive& archive) override;
  void OnClick();
};

}  // namespace moonmill
