#pragma once

#include <optional>

#include "core/panels/PanelModel.h"
#include "core/prerequisites/IPrerequisite.h"
#include "core/startup/LoadableSingleton.h"

namespace moonmill {

struct RateUsConstants {
  static constexpr int RATED = 1;
  static constexpr int DONT_ASK_AGAIN = 2;
  static constexpr int NOT_ASKET_YET = 3;
};

// The document "rate_us".
struct RateUsModel {
  PrerequisiteList ShowPrereqs;

  void Fields(engine::Archive& archive) { archive("ShowPrereqs", ShowPrereqs); }
};

// Remembers whether the player may be asked for a rating.
class RateUsManager : public LoadableSingleton<RateUsManager> {
 public:
  static constexpr const char* PanelName = "RateUsDialog";

  void StartLoading() override;

  // Nothing once the player has answered, or without a readable document.
  const std::optional<moonmill::RateUsModel>& RateUsModel() const { return _rateUsModel; }
  bool NeedToRate() const { return _rateStatus == RateUsConstants::NOT_ASKET_YET; }

  virtual void SetRateStatus(int newRateStatus);
  virtual void ShowRateUsPanel() { ShowPanel(PanelBehavior::KeepActive); }

 protected:
  void ShowPanel(PanelBehavior previousPanelBehavior);

 private:
  std::optional<moonmill::RateUsModel> _rateUsModel;
  int _rateStatus = 0;
};

}  // namespace moonmill
