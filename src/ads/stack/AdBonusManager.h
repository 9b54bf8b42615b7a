#pragma once

#include "ads/stack/AdsModel.h"
#include "core/startup/LoadableSingleton.h"

namespace moonmill {

// A timed production bonus that videos stack up. By these plain rules each video adds the same time to one
// multiplier, and leaves the stack when its time has run out.
class AdBonusManager : public LoadableSingleton<AdBonusManager> {
 public:
  static inline engine::Event<> OnAdStacked;
  static inline engine::Event<> OnAdUnstacked;

  void StartLoading() override;

  virtual void AdWatched();
  virtual void RemoveAdBonusModifier();

  virtual bool IsAdBonusActive() const;
  // In server seconds.
  virtual int64_t GetBonusExpirationTime() const;
  virtual int GetAmountStackedAds() const;
  // Negative once the expiry has passed; 0 when there never was one.
  int64_t GetBonusTimeRemaining() const;
  bool CanWatchMoreAds() const { return GetAmountStackedAds() < GetMaxAmountOfAds(); }
  int GetMaxAmountOfAds() const { return _adsModel.MaxAdsStacked; }
  int GetTotalBonusDuration() const { return GetAmountStackedAds() * _adsModel.AdBonusDuration; }
  float GetAdBonusMultiplier() const { return _adsModel.AdBonusMultiplier; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

  virtual void TimeTravelApplied() { CheckIfShouldUnstack(); }
  virtual void OfflineFinished() { CheckIfShouldUnstack(); }
  virtual void CheckIfShouldUnstack();
  virtual void AddAdBonusModifier();
  virtual engine::Routine WaitUntilCheckUnstack(int64_t seconds);
  virtual void ScheduleNoAdsNotification();

  // The key of "ads", or of a running event's own document.
  static std::string ConfigurationKey();
  void ScheduleExpiryNotification() const;

  AdsModel _adsModel;

 private:
  void CheckUnstackAfter(int64_t seconds);
};

}  // namespace moonmill
