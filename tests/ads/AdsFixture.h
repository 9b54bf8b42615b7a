/*
 * Gives the ad tests short ways to read points, applied multipliers and logged lines, on top of
 * the rewards fixture. The helpers are static, so tests built on another fixture can borrow them.
 */
#pragma once

#include "ads/GlimmetAdsManager.h"
#include "core/modifiers/GameplayModifiersManager.h"
#include "factory/idle/ResourceManager.h"
#include "services/ServiceMode.h"
#include "shop/RewardsFixture.h"

namespace moonmill {

class AdsFixture : public RewardsFixture {
 public:
  using Lines = std::vector<std::string>;

  static engine::Ref<GlimmetAdsManager> Ads() { return GlimmetAdsManager::Current(); }
  static double Points() { return ResourceManager::Instance->GetResourceAmount("points"); }
  // Sets the purchase counter directly, without going through the shop.
  static void RemoveAds() { PlayerManager::Instance->SetCounter("Purchased_no_ads", 1); }

  // The multipliers of the ad bonuses now applied.
  static std::vector<double> Applied() {
    std::vector<double> multipliers;
    for (const auto& modifier : GameplayModifiersManager::Instance->AppliedModifiers) {
      // Modifiers from other sources share this list, so only the ad group is counted.
      if (modifier->Group == "AdBonus") multipliers.push_back(modifier->GetValue());
    }
    return multipliers;
  }

  // Works on its own copy, so the caller's log stays whole, and keeps the order of the lines.
  static Lines Starting(const std::string& prefix, Lines lines) {
    std::erase_if(lines, [&](const std::string& line) { return !line.starts_with(prefix); });
    return lines;
  }
};

}  // namespace moonmill
