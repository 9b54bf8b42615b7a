#pragma once

#include "core/startup/Singleton.h"

namespace moonmill {

// The shop screen.
class GlimmetShopDialog : public Singleton<GlimmetShopDialog> {
 public:
  static inline engine::Event<> OnFreeItemReady;
  static inline engine::Event<> OnFreeItemNotReady;

  // What sent the player to the shop.
  std::string Origin;
  void ScrollToSection(const std::string& sectionId, const std::string& origin);
};

}  // namespace moonmill
