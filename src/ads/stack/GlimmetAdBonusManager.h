#pragma once

#include <deque>
#include "ads/bonuses/IAdBonus.h"
#include "ads/stack/AdBonusManager.h"

namespace moonmill {

// The game's stack: each video replaces the bonus with that of the next step, and pushes the expiry out. The
// count survives expiry unless the stack is full. It has no clock: the countdown of its button ends the
// bonus.
class GlimmetAdBonusManager : public AdBonusManager {
 public:
  // Despite its name, only the end of a full stack resets it.
  static constexpr const char* DailyStackCounter = "DailyStackCounter";
  static constexpr const char* ExpirationTimer = "AdBonusExpirationTime";

  static inline engine::Event<> OnStackReset;
  static inline engine::Event<> OnSystemNowActiveForInteraction;
  static inline engine::Event<> OnAdBonusRemove;

  static engine::Ref<GlimmetAdBonusManager> Current() { return Instance.As<GlimmetAdBonusManager>(); }

  void StartLoading() override;
  // Does nothing until the reveal of the video before has been closed.
  void AdWatched() override;
  void RemoveAdBonusModifier() override;
  int64_t GetBonusExpirationTime() const override;
  int GetAmountStackedAds() const override;

  // Once the ads tutorial is completed.
  bool IsActiveForUserInteraction() const { return _isActiveForUserInteraction; }
  void ShowDialog();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void CheckIfShouldUnstack() override {}
  void AddAdBonusModifier() override;

  void TryToActive();
  void CacheAdBonuses();
  // Null for a step that is missing or names no bonus.
  std::shared_ptr<IAdBonus> BonusOfStep(int step) const;
  std::optional<int32_t> DurationOfStep(int step) const;
  void ApplyCurrentStep(const char* noStepsWarning, const char* noBonusWarning);
  void TryResetSpecialRewardStack();
  void RevealCurrentBonus();

  void GrantExtraRewards();
  void OnBack();
  void GrantExtraReward(const std::shared_ptr<ITransaction>& reward, const char* origin,
                        const char* noRewardWarning);
  void RevealNextExtraReward();

  std::optional<GlimmetAdsModel> _glimmetAdsModel;
  std::vector<std::shared_ptr<IAdBonus>> _adBonuses;
  std::shared_ptr<IAdBonus> _currentAdBonus;
  std::optional<TransactionResultModel> _cachedTransactionForBoost;
  // Granted already.
  std::deque<TransactionResultModel> _extraRewardsToReveal;
  bool _isActiveForUserInteraction = false;
  bool _waitingForBack = false;
};

}  // namespace moonmill
