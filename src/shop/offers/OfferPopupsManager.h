#pragma once

#include "core/panels/PanelModel.h"
#include "engine/Kernel.h"

namespace moonmill {

struct OfferModel;

// Shows the offers of one screen area as popups: when loading ends, and whenever it is asked to check.
class OfferPopupsManager : public engine::Component {
 public:
  // With the area, and whether to rebuild the available offers first.
  static inline engine::Event<std::string, bool> OnCheckOfferPopups;

  std::string AreaId;
  PanelBehavior PopupPanelBehaviour = PanelBehavior::KeepActive;
  // Limits nothing, like an offer's `Interval`.
  bool ShouldCheckInterval = true;

  void Fields(engine::Archive& archive) override;
  virtual void CheckOfferPopups();
  // Whether it was shown; a check ends with the first that is.
  virtual bool ShowOfferPopup(const OfferModel& offerModel);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void CheckArea(const std::string& areaId, bool refreshOfferManager);
};

}  // namespace moonmill
