#pragma once

#include "ads/AdsManager.h"
#include "ads/bonuses/IAdBonus.h"
#include "core/panels/PanelModel.h"

namespace moonmill {

// The game's one way to a rewarded video. It also keeps the bonuses, and the daily allowance of potions
// from which videos pay for Pockle levels.
class GlimmetAdsManager : public AdsManager {
 public:
  // The counter of potions left, and the timer of the first spend since the last refill.
  static constexpr const char* POCKLE_ADS_POTIONS = "PockleAdsPotions";

  // `OnRewardedVideoClosed` always follows.
  static inline engine::Event<> OnAboutToShowAd;

  std::vector<std::shared_ptr<IAdBonus>> AdBonuses;

  static engine::Ref<GlimmetAdsManager> Current() { return Instance.As<GlimmetAdsManager>(); }

  void Fields(engine::Archive& archive) override;
  void StartLoading() override;
  void ShowRewardedVideo(const std::string& placementId) override;

  // Null when there is none of that id.
  std::shared_ptr<IAdBonus> GetAdBonus(const std::string& id) const;
  void ShowRewardedVideoWithConfirmation(std::shared_ptr<IAdBonus> adReward, const std::string& banner,
                                         const std::string& placementId,
                                         const engine::Callback<>& watchedCallback,
                                         const engine::Callback<>& canceledCallback,
                                         PanelBehavior panelBehavior);
  void ShowStackableAdDialog();

  int32_t GetPockleAdsPotionsRemaining() const;
  void SpendPockleAdsPotions(int32_t amount);

 private:
  void RewardedVideoClosed(bool finished) override;
  void RewardedVideoShowFailed(const std::string& error) override;
  void RewardedVideoClicked() override {}
  void RewardedVideoShown() override {}
  void RewardedVideoFinished(double, const std::string&) override {}

  void RefillPockleAdsPotions();

  bool _needToSetPockleAdsTimer = false;
};

}  // namespace moonmill
