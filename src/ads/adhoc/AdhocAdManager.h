#pragma once

#include "ads/adhoc/AdhocAdsModel.h"
#include "ads/bonuses/IAdBonus.h"
#include "core/startup/LoadableSingleton.h"

namespace moonmill {

// Runs the pedlar's round: a cooldown, then an offer that is taken or runs out. Nothing of it is saved.
class AdhocAdManager : public LoadableSingleton<AdhocAdManager> {
 public:
  // The offer that the tutorial forces.
  static constexpr const char* TutorialOfferId = "PointsFlat";

  // True for a free offer.
  static inline engine::Event<bool> OnAdhocAdReadyToBeShown;
  // The pedlar has arrived and can be tapped.
  static inline engine::Event<> OnAdhocAdShown;
  // True when the offer was taken.
  static inline engine::Event<bool> OnAdhocAdReadyToBeHidden;

  // Until this is completed, loading starts no round; taking a forced offer does.
  std::string TutorialToEnable;

  void Fields(engine::Archive& archive) override;
  void StartLoading() override;

  void WatchAdhocAd(const std::string& placementId);
  // Shows that offer of the level now, until it is taken.
  void SetSpecificAd(const std::string& adId);

  // Each is empty before the first offer.
  std::string TryGetCurrentAdBonusRewardText() const;
  std::string TryGetCurrentAdBonusRewardIconName() const {
    return _currentAdBonus ? _currentAdBonus->GetIconName() : "";
  }
  std::string TryGetCurrentAdBonusResult() const {
    return _currentAdBonus ? _currentAdBonus->GetBonusResult() : "";
  }
  float AdHocStayTime() const { return static_cast<float>(_currentAdModel.StayTime); }

  // Cuts the decimals from an amount: "12.5M" gives "12M".
  static std::string Shorten(const std::string& bonusText);

 private:
  void ScheduleDraw();
  void ShowAdhocAd();
  bool MakeCurrent(const AdConfiguration& offer);
  void StayTimeOver();
  void GiveReward();
  void HideAndRearm(bool watchedAd);
  void TrackShown() const;
  void TrackPressed(bool result) const;

  AdhocAdModel _currentAdModel;
  // The offer now or last shown.
  AdConfiguration _currentAdConfiguration;
  std::shared_ptr<IAdBonus> _currentAdBonus;
};

}  // namespace moonmill
