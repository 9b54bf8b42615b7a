#pragma once

#include "tutorials/stages/TutorialStageWithPointer.h"

namespace moonmill {

// Waits for the pedlar's offer to arrive (`IsTriggerAd`), or else for it to be taken.
class TutorialWatchAdNonGameplay : public TutorialStageWithPointer {
 public:
  static inline engine::Event<> OnTutorialWatchedAd;

  bool IsTriggerAd = false;

  void Fields(engine::Archive& archive) override;

 private:
  void OnEnable() override;
  void OfferShown();
  void CompleteOnceNothingShows();
  void OfferLeaving();
};

}  // namespace moonmill
