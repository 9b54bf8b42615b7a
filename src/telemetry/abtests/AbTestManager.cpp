/*
 * Copies the experiment switches out of the title data at loading, then reports the player's
 * variant. `TitleManager` and `PlayerManager` must be there before this starts.
 */
#include "telemetry/abtests/AbTestManager.h"

#include "core/analytics/AnalyticsManager.h"
#include "data/player/PlayerManager.h"
#include "data/title/TitleManager.h"

namespace moonmill {

void AbTestManager::StartLoading() {
  // Only the exact text "1" switches something on; "true" counts as off.
  const auto isOn = [](std::string_view key) { return TitleManager::Instance->GetFromTitleData(key) == "1"; };
  _skipTutorials = isOn("skip_intro");
  _adBonusInHud = isOn("ad_bonus_in_hud");
  _useButtonForAdUpgrade = isOn("use_button_for_ad_upgrade");
  _milestonesProgression = isOn("milestones_progression");
  TrackVariant();
  FinishedLoading(true);
}

void AbTestManager::TrackVariant() {
  const std::string variant = TitleManager::Instance->GetFromTitleData("variant");
  if (variant.empty() || variant == "none") return;
  // The flag's name holds the variant: "b" gives "variant_b_tracked", so a move to "c" is reported
  // anew.
  const std::string tracked = "variant_" + variant + "_tracked";
  if (PlayerManager::Instance->GetFlag(tracked)) return;
  AnalyticsManager::Instance->TrackCustomEvent("ABTEST_VARIANT_SET", {{"variant", variant}});
  PlayerManager::Instance->SetFlag(tracked, true);
}

}  // namespace moonmill
