#pragma once

namespace moonmill {

struct CurrencyKeys {
  // Moon gems, which all game modes share.
  static constexpr const char* Hard = "hard";
  // Brass coins.
  static constexpr const char* Upgrade = "upgrade";
};

}  // namespace moonmill
