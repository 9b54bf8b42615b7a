#pragma once

#include <map>

#include "engine/scene/System.h"
#include "services/ads/AdNetwork.h"
#include "services/ads/StandInPlayer.h"

namespace services {

// Serves stand-in ads, one of each format at a time. By its service mode it has no fill (`Offline`), leaves
// loads unanswered (`Stall`), or loads ads that fail to display (`Fail`).
class LocalAdNetwork : public AdNetwork, public engine::System {
 public:
  static constexpr int NoFill = 204;
  static constexpr int DisplayError = -4205;
  static constexpr float RetrySeconds = 5;

  void Initialize(const std::string& /*appKey*/) override { _initializing = true; }
  void ShowDebugger() override;
  void Load(AdFormat format, const std::string& unitId) override;
  bool IsReady(AdFormat format, const std::string& unitId) const override;
  void Show(AdFormat format, const std::string& unitId, const std::string& placement) override;
  void CreateBanner(const std::string& unitId, BannerPosition position) override;
  void HideBanner(const std::string& unitId) override;

  void Run(engine::Phase phase) override;

 private:
  struct Slot {
    std::string UnitId;
    bool Loaded = false;
    // Until a wanted load is tried.
    std::optional<float> SecondsToLoad;
    bool DisplayFailed = false;
  };

  AdCallbacks& CallbacksOf(AdFormat format) { return format == AdFormat::Rewarded ? Rewarded : Interstitial; }
  void Serve(AdFormat format, float seconds);
  void Play(float seconds);

  bool _initializing = false;
  std::map<AdFormat, Slot> _slots{{AdFormat::Interstitial, {}}, {AdFormat::Rewarded, {}}};
  std::optional<StandInPlayer> _player;
  AdFormat _playing = AdFormat::Rewarded;
  bool _displayReported = false;
  std::map<std::string, engine::Ref<engine::SceneObject>> _banners;
};

}  // namespace services
