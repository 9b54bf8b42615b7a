#pragma once

#include "ads/bonuses/AdConfiguration.h"

namespace moonmill {

// The pedlar's offers on one level.
struct AdhocAdModel {
  int32_t Level = 0;
  // Seconds between offers, and seconds that one stays.
  int32_t AdCooldown = 0;
  int32_t StayTime = 0;
  std::vector<AdConfiguration> Ads;

  void Fields(engine::Archive& archive) {
    archive("Level", Level);
    archive("AdCooldown", AdCooldown);
    archive("StayTime", StayTime);
    archive("Ads", Ads);
  }

  // The first offer at which the sum of `Prob` reaches the roll, if it ever does.
  std::optional<AdConfiguration> OfferAt(float roll) const {
    float sum = 0;
    for (const AdConfiguration& offer : Ads) {
      sum += offer.Prob;
      if (roll <= sum) return offer;
    }
    return std::nullopt;
  }
};

// The document "adhoc_ads".
struct AdhocAdsModel {
  std::vector<AdhocAdModel> Ads;

  void Fields(engine::Archive& archive) { archive("Ads", Ads); }
};

}  // namespace moonmill
