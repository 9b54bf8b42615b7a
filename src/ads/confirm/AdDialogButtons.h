#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace moonmill {

// What the buttons of all ad dialogs have in common.
struct AdDialogButtons {
  // Shows the text of `labelKey`; for a player with ad removal, the free text on a green button.
  static void DressWatchButton(engine::Ref<engine::Button> button, engine::Ref<engine::Label> label,
                               const std::string& labelKey);
  // Shows the button's parent only to a player without ad removal.
  static void RefreshNoAdsButton(engine::Ref<engine::Button> adsFreeButton);
  // The origin tells analytics which dialog sold it.
  static void OfferAdRemoval(const std::string& analyticsOrigin);
};

}  // namespace moonmill
