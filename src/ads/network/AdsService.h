#pragma once

#include "engine/Kernel.h"

namespace moonmill {

// An ad network as the ads manager sees it. A show request answers whether an ad is on its way.
class IAdsService : public engine::Owner {
 public:
  virtual void Initialize(engine::Callback<> initializationFinished, const std::vector<int>& adTypes) = 0;
  virtual bool IsAdAvailable(int adType, const std::string& placementId) const = 0;
  virtual bool ShowInterstitial(const std::string& placementId) = 0;
  virtual bool ShowVideoReward(const std::string& placementId) = 0;
  virtual bool ShowBanner(int bannerType) = 0;
  virtual void HideBanner(int bannerType) = 0;
  virtual void OnFocus(bool hasFocus) = 0;
};

// A service that has no ads; others override what they offer.
class AdsService : public IAdsService {
 public:
  void Initialize(engine::Callback<> initializationFinished, const std::vector<int>&) override {
    initializationFinished();
  }
  bool IsAdAvailable(int, const std::string&) const override { return false; }
  bool ShowInterstitial(const std::string&) override { return false; }
  bool ShowVideoReward(const std::string&) override { return false; }
  bool ShowBanner(int) override { return false; }
  void HideBanner(int) override {}
  void OnFocus(bool) override {}
};

}  // namespace moonmill
