#pragma once

#include "workers/badges/PockleBadgeHandler.h"

namespace moonmill {

// The badges of a Pockle's icon.
class GridItemPockleNotificationHandler : public PockleBadgeHandler {
 public:
  void Initialize(const std::string& pockleId, const std::string& /*generatorId*/) {
    InitializeBadges(pockleId);
  }

 private:
  void Subscribe() override;
};

}  // namespace moonmill
