/*
 * Picks which Pockle to level up or put to work, and makes the gestures for it in the dialog.
 * ChooseTraining looks over every owned machine to say where to go, while Train starts from the
 * Pockle selected in the open dialog and stays with that Pockle's machine. Both draw on the same
 * two sources, the affordable levels and the rarer workers, and both read the managers anew on
 * each call.
 */
#include "drive/bot/Training.h"

#include <ranges>

#include "drive/bot/OpenTasks.h"
#include "engine/scene/Scenes.h"
#include "factory/generators/GeneratorManager.h"
#include "progression/tasktypes/PockleTaskModels.h"
#include "workers/PocklesManager.h"
#include "workers/cards/PockleIconGridItem.h"
#include "workers/dialog/PocklesDialog.h"

namespace drive {
namespace {

using namespace moonmill;

std::vector<std::string> OwnedMachines() {
  std::vector<std::string> owned;
  for (const auto& machine : GeneratorManager::Instance->GetGenerators()) {
    if (GeneratorManager::Instance->GetGeneratorAmount(machine->Name) > 0) owned.push_back(machine->Name);
  }
  return owned;
}

// Those with a level, as the Pockles dialog shows them. A Pockle whose cards all went into a promotion is no
// longer counted as obtained, but works and levels up all the same.
PockleList Unlocked(const std::string& machine) {
  // A machine without a list of Pockles counts as having an empty crew.
  PockleList crew = PocklesManager::Instance->GetPocklesForGenerator(machine).value_or(PockleList());
  std::erase_if(crew, [](const PocklePtr& pockle) {
    return PocklesManager::Instance->GetPockleLevel(pockle->Id) <= 0;
  });
  return crew;
}

// The cost is dereferenced unchecked, so this is for Pockles with a next level to buy, such as
// those AffordableLevels has let through.
int32_t Price(const Training& training) {
  return PocklesManager::Instance->GetPockleUpgradeCost(training.Pockle)->Amount;
}

// Cheapest first.
std::vector<Training> AffordableLevels() {
  std::vector<Training> levels;
  for (const std::string& machine : OwnedMachines()) {
    for (const PocklePtr& pockle : Unlocked(machine)) {
      if (PocklesManager::Instance->CanBuyNextLevel(pockle->Id))
        levels.push_back({machine, pockle->Id, true});
    }
  }
  // Equal prices keep the order of the machines and their crews, so repeated calls choose alike.
  std::ranges::stable_sort(levels, {}, Price);
  return levels;
}

// The rarest, for its skill.
std::optional<Training> BetterWorker(const std::string& machine) {
  const PockleList crew = Unlocked(machine);
  const PocklePtr worker = PocklesManager::Instance->GetPockleModelInGenerator(machine);
  if (crew.empty() || !worker) return std::nullopt;
  const PocklePtr best = std::ranges::max(crew, {}, &PocklesModel::Rarity);
  // Equal rarity is no reason to change, or two Pockles of one rarity could be swapped for each
  // other without end.
  if (best->Rarity <= worker->Rarity) return std::nullopt;
  return Training{machine, best->Id};
}

// Levels are bought out of habit, or else only while a task that they may serve is open.
bool WantsLevels(const Habits& habits) {
  return habits.Pockles ||
         AnyTaskOpen<SpendPotionsTaskModel, UpgradePockleTaskModel, UpgradeManagersTaskModel,
                     PromoteManagersTaskModel, ReachLevelManagersTaskModel>();
}

}  // namespace

std::optional<Training> ChooseTraining(const Habits& habits) {
  if (const std::vector<Training> levels = AffordableLevels(); !levels.empty() && WantsLevels(habits))
    return levels.front();
  for (const std::string& machine : OwnedMachines()) {
    if (const std::optional<Training> better = BetterWorker(machine)) return better;
  }
  return std::nullopt;
}

bool Train(Hand& hand, const Habits& habits) {
  const auto dialog = engine::Scenes::FindFirst<PocklesDialog>();
  if (!dialog) return false;
  const std::string worker = dialog->SelectedPockleIconGridItem->GetPockleId();
  const std::string machine = PocklesManager::Instance->GetGeneratorIdForPockle(worker);

  // A level here is taken while it costs little more than the cheapest anywhere, to save the walk.
  std::optional<Training> next = BetterWorker(machine);
  const std::vector<Training> levels = WantsLevels(habits) ? AffordableLevels() : std::vector<Training>();
  // Walking from dearest to cheapest leaves the cheapest as the last one taken, except that a
  // level for the selected Pockle is never replaced. If the cheapest anywhere costs 100, one at
  // 150 still qualifies and one at 160 does not. Any level that qualifies also displaces a mere
  // change of worker.
  for (const Training& level : levels | std::views::reverse) {
    if (level.Machine == machine && Price(level) <= 1.5 * Price(levels.front()) &&
        (!next || !next->LevelUp || next->Pockle != worker))
      next = level;
  }
  if (!next) return false;
  // Another Pockle is first selected by its icon; the button is tapped once a later call finds it
  // selected.
  if (next->Pockle == worker) return hand.Tap("Training/Train");
  const auto icon = std::ranges::find(dialog->PockleGridItems, next->Pockle,
                                      [](const auto& item) { return item->GetPockleId(); });
  return icon != dialog->PockleGridItems.end() && hand.TapWithin((*icon)->Object());
}

}  // namespace drive
