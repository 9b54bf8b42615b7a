#pragma once

#include "ads/bonuses/AdConfiguration.h"
#include "data/transactions/ITransaction.h"

namespace moonmill {

// The document "ads".
struct AdsModel {
  int32_t MaxAdsStacked = 0;
  // For the plain stack: the seconds that each video adds, and the one multiplier.
  int32_t AdBonusDuration = 0;
  float AdBonusMultiplier = 0;
  engine::OrderedMap<std::string, engine::Value> CustomData;

  void Fields(engine::Archive& archive) {
    archive("MaxAdsStacked", MaxAdsStacked);
    archive("AdBonusDuration", AdBonusDuration);
    archive("AdBonusMultiplier", AdBonusMultiplier);
    archive("CustomData", CustomData);
  }
};

// The same document as the game's stack reads it.
struct GlimmetAdsModel : AdsModel {
  // The steps, in order. Each needs a "Duration" and a bonus of its own.
  std::vector<moonmill::AdConfiguration> AdConfiguration;
  // For the first video of a cycle, and for the one that fills the stack.
  std::shared_ptr<ITransaction> InitialReward;
  std::shared_ptr<ITransaction> LastReward;
  // The expiry is never more seconds ahead than this.
  int32_t MaxBonusTimeForStackableAds = 0;

  void Fields(engine::Archive& archive) {
    AdsModel::Fields(archive);
    archive("AdConfiguration", AdConfiguration);
    archive("InitialReward", InitialReward);
    archive("LastReward", LastReward);
    archive("MaxBonusTimeForStackableAds", MaxBonusTimeForStackableAds);
  }
};

}  // namespace moonmill
