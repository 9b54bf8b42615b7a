#pragma once

#include "core/startup/LoadableSingleton.h"

namespace moonmill {

// The roster of Pockles.
class PocklesManager : public LoadableSingleton<PocklesManager> {
 public:
  // 0 for a Pockle that is not unlocked.
  int32_t GetPockleLevel(const std::string& pockleId) const;
  // Nothing, with a warning, for a Pockle that is not configured.
  std::optional<int32_t> TryGetPockleCardsLimit(const std::string& pockleId) const;
};

}  // namespace moonmill
