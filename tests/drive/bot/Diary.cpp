/*
 * Records a run as one page per level, with lines for finished tasks and absences. Update compares
 * the game with what it saw last time and derives the events from the differences, so whatever
 * comes and goes between two calls is missed. Note and NoteAbsence write to the last page, so
 * Update must have run once before them. Summary and Print only read the pages.
 */
#include "drive/bot/Diary.h"

#include <fmt/format.h>

#include "data/player/PlayerManager.h"
#include "drive/bot/Budget.h"
#include "factory/generators/GlimmetGeneratorManager.h"
#include "factory/idle/ResourceManager.h"
#include "progression/ProgressionManager.h"
#include "progression/tasks/TasksManager.h"
#include "progression/tasktypes/FloorTaskModels.h"

namespace drive {

using namespace moonmill;

void Diary::Update() {
  const int level = ProgressionManager::Instance->GetCurrentProgressionLevelNumber();
  const int collected = ProgressionManager::Instance->GetTasksCompletedInThisLevel();
  const double now = _session.PlayedSeconds();
  // The last level begins again under the same number.
  if (_pages.empty() || level != _pages.back().Level || collected < _pages.back().Collected) {
    // A new page starts where the last one ended, so no play time is lost between levels.
    _pages.push_back({.Level = level, .Start = _pages.empty() ? now : _pages.back().End});
    // Without this, the old level's tasks would be missing from the new list below and be noted on
    // the new page.
    _activeTasks.clear();
    _lastNews = now;
  }
  _pages.back().End = now;
  // Kept for the next call, where a count that falls, such as from 3 to 0, shows that the same
  // level has begun again.
  _pages.back().Collected = collected;
  _pages.back().Peak = std::max(_pages.back().Peak, LargestAmountShown());

  std::vector<int> active;
  for (const TaskPtr& task : TasksManager::Instance->ActiveTasks()) active.push_back(task->TaskId);
  // The exchange stores the new list and hands back the previous one. If {4, 5, 6} becomes {5, 6,
  // 7}, task 4 is noted as done.
  for (const int id : std::exchange(_activeTasks, active)) {
    if (std::ranges::find(active, id) == active.end()) Note(fmt::format("task {}", id));
  }
}

double Diary::LargestAmountShown() {
  const auto generators = GlimmetGeneratorManager::Current();
  // Without these managers there is no amount to read, and 0 leaves the page's peak as it was.
  if (!generators || !ResourceManager::Instance) return 0;
  double largest = ResourceManager::Instance->GetResourceAmount("points");
  for (const auto& machine : generators->GetGenerators()) {
    const int units = generators->GetGeneratorAmount(machine->Name);
    // The const form: the game's own writes the configured price back, and the diary must change nothing.
    const GeneratorManager& prices = *generators;
    // The cast gives null for an unlock cost of another kind, which is then left out.
    const auto unlock = std::dynamic_pointer_cast<ResourceCost>(prices.GetGeneratorUnlockCost(machine->Name));
    if (units == 0 && unlock) largest = std::max(largest, unlock->Amount);
    if (units > 0 && !generators->IsGeneratorAtMax(machine->Name))
      largest = std::max(largest, generators->GetGeneratorUpgradeCost(machine->Name, 1)->Amount);
    largest = std::max(largest, generators->GetGeneratorProductionPerInterval(*machine, units));
  }
  for (const TaskPtr& task : TasksManager::Instance->ActiveTasks()) {
    if (dynamic_cast<const GlimmetGeneratedTaskModel*>(task.get()))
      largest = std::max(largest, task->Objective);
  }
  return largest;
}

void Diary::NoteAbsence() {
  ++_pages.back().Absences;
  Note("away");
}

void Diary::Note(const std::string& text) {
  Page& page = _pages.back();
  // Set before the line is formatted, which counts its minutes from it: a page begun at 120
  // seconds and a note at 300 give 3.0 min.
  _lastNews = _session.PlayedSeconds();
  page.Lines.push_back(fmt::format("{:5.1f} min  {:9} {:8.2g} a second, {} coins, {} gems",
                                   (_lastNews - page.Start) / 60, text, Budget().Income(),
                                   PlayerManager::Instance->GetCurrencyBalance("upgrade"),
                                   PlayerManager::Instance->GetCurrencyBalance("hard")));
}

engine::Value Diary::Summary() const {
  engine::Value summary;
  // The last page is the level still being played, so three pages mean two cleared. The cast comes
  // before the subtraction, as an unsigned size of 0 would wrap round instead of giving -1.
  summary["cleared"] = std::max(0, static_cast<int>(_pages.size()) - 1);
  summary["levels"] = engine::Value::Object();
  double peak = 0;
  for (const Page& page : _pages) peak = std::max(peak, page.Peak);
  summary["peak"] = peak;
  for (const Page& page : _pages) {
    const std::string level = std::to_string(page.Level);
    // A level number that comes again keeps the figures of its first page; the overall peak above
    // still covers the later ones, and Print shows them all.
    if (summary["levels"].Find(level)) continue;
    summary["levels"][level]["minutes"] = (page.End - page.Start) / 60;
    summary["levels"][level]["absences"] = page.Absences;
    summary["levels"][level]["peak"] = page.Peak;
  }
  return summary;
}

void Diary::Print(std::ostream& output) const {
  for (const Page& page : _pages) {
    output << fmt::format("level {}: {:.1f} min, {} absences, {:.2g} at most\n", page.Level,
                          (page.End - page.Start) / 60, page.Absences, page.Peak);
    for (const std::string& line : page.Lines) output << "  " << line << '\n';
  }
}

}  // namespace drive
