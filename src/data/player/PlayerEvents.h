#pragma once

#include <string>

#include "engine/base/Event.h"

namespace moonmill {

class PlayerEvents {
 public:
  static inline engine::Event<> OnPlayerInitialized;
  // Both give the key and the signed change, not the new balance.
  static inline engine::Event<std::string, int32_t> OnCurrencyBalanceChanged;
  static inline engine::Event<std::string, int32_t> OnVirtualGoodBalanceChanged;

  static void PlayerInitialized() { OnPlayerInitialized.Raise(); }
  static void CurrencyBalanceChanged(const std::string& key, int32_t delta) {
    OnCurrencyBalanceChanged.Raise(key, delta);
  }
  static void VirtualGoodBalanceChanged(const std::string& key, int32_t delta) {
    OnVirtualGoodBalanceChanged.Raise(key, delta);
  }
};

}  // namespace moonmill
