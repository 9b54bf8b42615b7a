#pragma once

#include <string>

#include "engine/base/Event.h"

namespace services {

enum class AdFormat { Interstitial, Rewarded };
enum class BannerPosition { BottomCenter, TopCenter };

// What a network reports about the ads of one format, always on a later frame than the request.
struct AdCallbacks {
  engine::Event<> OnLoaded;
  // These two give an error code.
  engine::Event<int> OnLoadFailed;
  engine::Event<int> OnDisplayFailed;
  engine::Event<> OnDisplayed;
  engine::Event<> OnClicked;
  // Before `OnHidden`, for a rewarded ad that ran to its end.
  engine::Event<> OnRewardReceived;
  engine::Event<> OnHidden;
};

// Where ads come from. An ad is loaded, shown once, and must then be loaded again.
class AdNetwork {
 public:
  engine::Event<> OnInitialized;
  AdCallbacks Interstitial;
  AdCallbacks Rewarded;

  virtual ~AdNetwork() = default;

  virtual void Initialize(const std::string& appKey) = 0;
  virtual void ShowDebugger() = 0;

  // Accepted at any time. The network tries a failed load again by itself.
  virtual void Load(AdFormat format, const std::string& unitId) = 0;
  virtual bool IsReady(AdFormat format, const std::string& unitId) const = 0;
  // Ends in `OnHidden` or `OnDisplayFailed`. The placement may be empty.
  virtual void Show(AdFormat format, const std::string& unitId, const std::string& placement) = 0;

  virtual void CreateBanner(const std::string& unitId, BannerPosition position) = 0;
  virtual void HideBanner(const std::string& unitId) = 0;
};

}  // namespace services
