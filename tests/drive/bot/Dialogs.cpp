#include "drive/bot/Dialogs.h"

#include "ads/stack/AdBonusManager.h"
#include "core/panels/PanelsManager.h"
#include "drive/Guide.h"
#include "drive/bot/Training.h"
#include "engine/scene/Scenes.h"
#include "tutorials/stages/TutorialStage.h"
#include "tutorials/stages/ads/TutorialShowShop.h"

namespace drive {
namespace {

using namespace moonmill;

// The buttons that a player who pays nothing and watches no video presses, by dialog, the first in reach
// first.
const std::map<std::string, std::vector<std::string>> Answers{
    {"RevealPanel", {"Continue"}},
    {"WelcomeBackDialog", {"Buttons/Collect"}},
    {"CalendarDialog", {"Action/Claim", "Close"}},
    {"PrestigeDialog", {"Content/Advance", "Close"}},
    {"MilestonesInfoDialog", {"Claim", "Close"}},
    {"DeleteDataDialog", {"KeepButton"}},
};

// Those of all layers that are no tutorial's stage.
std::vector<std::string> OpenDialogs() {
  std::vector<std::string> names;
  for (const auto& manager : engine::Scenes::FindAll<PanelsManager>()) {
    const auto panel = manager->GetActivePanel();
    if (panel && !std::isdigit(panel->Config.PanelName.front()))
      names.insert(names.begin(), panel->Config.PanelName);
  }
  return names;
}

}  // namespace

bool WantsAdBonus(const Habits& habits) {
  return habits.AdBonus && AdBonusManager::Instance->CanWatchMoreAds();
}

bool IsTutorialShowing() {
  // The stage before the starter pack shows nothing, and waits for play to go on.
  return std::ranges::any_of(engine::Scenes::FindAll<TutorialStage>(),
                             [](const auto& stage) { return !stage.template As<TutorialShowShop>(); });
}

bool FollowTutorial(Hand& hand) {
  const std::optional<engine::Vec2> point = IsTutorialShowing() ? GuidedTap() : std::nullopt;
  if (point) hand.TapAt(*point);
  return point.has_value();
}

bool AnswerDialog(Hand& hand, const Habits& habits) {
  // The store and the video player are no panels of the game.
  if (hand.Tap("StoreCancel")) return true;
  if (hand.CanTap("SkipVideo")) {
    hand.Rest();
    return true;
  }
  const std::vector<std::string> dialogs = OpenDialogs();
  if (dialogs.empty()) return false;
  const std::string& dialog = dialogs.front();
  if (dialog == "StackableAdDialog" && WantsAdBonus(habits) && hand.Tap("Watch")) return true;
  if (dialog == "PocklesDialog" && Train(hand, habits)) return true;

  if (const auto answers = Answers.find(dialog); answers != Answers.end()) {
    if (std::ranges::none_of(answers->second, [&](const std::string& button) { return hand.Tap(button); }))
      hand.Rest();
  } else if (!hand.Tap("Close") && !hand.Tap("Continue")) {
    IsTutorialShowing() ? hand.Rest() : hand.Back();
  }
  return true;
}

}  // namespace drive
