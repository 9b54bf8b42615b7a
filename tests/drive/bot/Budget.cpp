/*
 * Weighs purchases by price, added income and waiting time. The constructor reads the balance, the
 * owned machines and their total income; Investments and Goals turn these into quotes, Choose
 * picks one of them, and MachineToBuy decides whether the balance is enough to act on it. Balance
 * and income stay as they were at construction while quotes read the game afresh, so an object
 * should serve one decision and then be dropped.
 */
#include "drive/bot/Budget.h"

#include "drive/bot/OpenTasks.h"
#include "factory/generators/GlimmetGeneratorManager.h"
#include "factory/idle/ResourceManager.h"
#include "progression/tasktypes/FloorTaskModels.h"
#include "progression/tasktypes/GeneratorTaskModels.h"

namespace drive {
namespace {

using namespace moonmill;

// A player does not run to the button for every unit.
constexpr double SecondsOfSavingWorthATap = 8;

int Units(const std::string& machine) { return GeneratorManager::Instance->GetGeneratorAmount(machine); }

double IncomeWith(const std::string& machine, int units) {
  const auto generators = GlimmetGeneratorManager::Current();
  const GeneratorItemModel& model = *generators->GetGeneratorByName(machine);
  return generators->GetGeneratorProductionPerInterval(model, units) /
         generators->GetProductionInterval(model, units, false, true);
}

}  // namespace

Budget::Budget() : _points(ResourceManager::Instance->GetResourceAmount("points")) {
  for (const auto& machine : GeneratorManager::Instance->GetGenerators()) {
    // The first machine without units ends the scan, so the list's order decides what is built
    // next. When all are owned, _next stays empty.
    if (Units(machine->Name) == 0) {
      _next = machine->Name;
      break;
    }
    _owned.push_back(machine->Name);
    _income += IncomeOf(machine->Name);
  }
}

double Budget::IncomeOf(const std::string& machine) { return IncomeWith(machine, Units(machine)); }

Budget::Purchase Budget::Quote(const std::string& machine, int units) {
  const auto& generators = GeneratorManager::Instance;
  const int owned = Units(machine);
  // The gain is the difference between the machine's income with and without the new units, so a
  // change of interval counts as well as a larger piece.
  Purchase quote{machine, 0, IncomeWith(machine, owned + units) - IncomeWith(machine, owned)};
  if (owned == 0)
    quote.Cost = dynamic_cast<ResourceCost&>(*generators->GetGeneratorUnlockCost(machine)).Amount;
  // The first unit of a machine that is not built costs the unlock price alone; an owned machine
  // costs only its upgrades.
  if (owned > 0 || units > 1) quote.Cost += generators->GetGeneratorUpgradeCost(machine, units)->Amount;
  return quote;
}

std::vector<Budget::Purchase> Budget::Investments() const {
  std::vector<Purchase> investments;
  if (_next) investments.push_back(Quote(*_next, 1));
  for (const std::string& machine : _owned) {
    if (GeneratorManager::Instance->IsGeneratorAtMax(machine)) continue;
    investments.push_back(Quote(machine, 1));
    // A machine can be quoted twice, for one unit and for the whole step to its next rank, since
    // the step may pay off sooner. Zero units to go adds no second quote.
    if (const int toRank = GeneratorManager::Instance->GetAmountOfGeneratorsUntilNextRank(machine))
      investments.push_back(Quote(machine, toRank));
  }
  return investments;
}

std::vector<Budget::Purchase> Budget::Goals() const {
  std::vector<Purchase> goals;
  if (_next && AnyTaskOpen<UnlockGeneratorTaskModel>()) goals.push_back(Quote(*_next, 1));
  for (const TaskPtr& task : OpenTasks<GeneratorTaskModel>()) {
    const auto& model = static_cast<const GeneratorTaskModel&>(*task);
    const bool countsRanks = dynamic_cast<const RankUpGeneratorTaskModel*>(&model);
    if (!countsRanks && !dynamic_cast<const UpgradeGeneratorTaskModel*>(&model)) continue;

    std::vector<std::string> machines;
    std::ranges::copy_if(_owned, std::back_inserter(machines),
                         [&](auto& name) { return model.FillsRequirement(name); });
    // When no owned machine counts for the task, building the next one is taken as the way towards
    // it.
    if (machines.empty() && _next) goals.push_back(Quote(*_next, 1));
    for (const std::string& machine : machines) {
      // What is left is shared evenly and rounded up: an objective of 25 with 10 done and 4
      // machines leaves 15 / 4 = 3.75, so 4 units each.
      const double share = std::ceil((task->Objective - task->Amount) / static_cast<double>(machines.size()));
      const int units = countsRanks ? GeneratorManager::Instance->GetAmountOfGeneratorsUntilNextRank(machine)
                                    : static_cast<int>(share);
      if (units > 0 && !GeneratorManager::Instance->IsGeneratorAtMax(machine))
        goals.push_back(Quote(machine, units));
    }
  }
  return goals;
}

double Budget::SecondsToAfford(const Purchase& purchase) const {
  // With 200 in hand, an income of 10 and a cost of 500, this is 30 seconds. Without income an
  // unaffordable purchase takes infinitely long.
  return purchase.Cost <= _points ? 0 : (purchase.Cost - _points) / _income;
}

std::optional<double> Budget::SecondsToNextGoal() const {
  std::vector<double> waits;
  for (const Purchase& goal : Goals()) waits.push_back(SecondsToAfford(goal));
  // These tasks need nothing bought; income alone fills them, so they count for the wait but are
  // not among the Goals.
  for (const TaskPtr& task : OpenTasks<GlimmetGeneratedTaskModel>())
    waits.push_back((task->Objective - task->Amount) / _income);
  if (waits.empty()) return std::nullopt;
  return std::ranges::min(waits);
}

std::optional<Budget::Purchase> Budget::Choose() const {
  const auto secondsToPayOff = [&](const Purchase& purchase) {
    // The time to save up plus the time to earn the price back: with 200 in hand and an income of
    // 10, a cost of 600 that adds 20 takes 40 + 30 = 70 seconds.
    return SecondsToAfford(purchase) + purchase.Cost / purchase.Gain;
  };
  const std::vector<Purchase> investments = Investments(), goals = Goals();
  if (investments.empty()) return std::nullopt;
  const Purchase best = std::ranges::min(investments, {}, secondsToPayOff);
  if (goals.empty()) return best;
  // Among goals only the price counts, not the gain, as finishing the task is the point.
  const Purchase goal = std::ranges::min(goals, {}, &Purchase::Cost);
  return secondsToPayOff(best) < SecondsToAfford(goal) ? best : goal;
}

std::optional<std::string> Budget::MachineToBuy() const {
  // A new machine is built as soon as it is affordable, before any comparison with other
  // purchases.
  if (_next && Quote(*_next, 1).Cost <= _points) return _next;
  const std::optional<Purchase> choice = Choose();
  if (!choice) return std::nullopt;
  // The balance must cover one unit, and beyond that the full cost or 8 seconds of income,
  // whichever is less. With a unit at 10, a choice of 1000 and an income of 50, buying starts at
  // 400, so a long step is bought in parts.
  const double enough =
      std::max(Quote(choice->Machine, 1).Cost, std::min(choice->Cost, _income * SecondsOfSavingWorthATap));
  return _points >= enough ? std::optional(choice->Machine) : std::nullopt;
}

}  // namespace drive
