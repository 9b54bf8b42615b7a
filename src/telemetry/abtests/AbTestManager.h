#pragma once

#include "core/startup/LoadableSingleton.h"

namespace moonmill {

// The switches of the game's experiments, fixed at loading.
class AbTestManager : public LoadableSingleton<AbTestManager> {
 public:
  void StartLoading() override;

  bool SkipTutorials() const { return _skipTutorials; }
  bool AdBonusInHud() const { return _adBonusInHud; }
  bool UseButtonForAdUpgrade() const { return _useButtonForAdUpgrade; }
  bool MilestonesProgression() const { return _milestonesProgression; }

 private:
  // Reports each variant that the player is put in, once.
  static void TrackVariant();

  bool _skipTutorials = false;
  bool _adBonusInHud = false;
  bool _useButtonForAdUpgrade = false;
  bool _milestonesProgression = false;
};

}  // namespace moonmill
