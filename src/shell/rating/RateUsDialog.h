/*
 * Declares the rating dialog, a component for its close button, and the tracking function they
 * share with the managers.
 */
#pragma once

#include <string>

#include "engine/Kernel.h"
#include "shell/rating/RateUsManager.h"

namespace moonmill {

// Tells analytics how the player answered.
void TrackRateUsResult(const std::string& result);

class RateUsDialog : public engine::Component {
 public:
  void Fields(engine::Archive& archive) override;

  // RateUsManager::ShowPanel calls this from its panel callback, so the reference is set before a
  // button needs it.
  virtual void InitializeRateUs() { _rateUsManager = RateUsManager::Instance; }
  virtual void RateAction();
  virtual void RemindLaterAction();
  virtual void IgnoreAction();

 private:
  engine::Ref<RateUsManager> _rateUsManager;
};

// For the dialog's close button.
class RateUsEventClosed : public engine::Component {
 public:
  void Fields(engine::Archive& archive) override {
    archive.Action("OnDismissRateUs", &RateUsEventClosed::OnDismissRateUs);
  }

  // Only reports the dismissal; it neither closes the panel nor changes the status.
  void OnDismissRateUs() { TrackRateUsResult("dismissed"); }
};

}  // namespace moonmill
