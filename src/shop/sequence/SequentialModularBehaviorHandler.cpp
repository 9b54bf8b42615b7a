/*
 * Prepares all steps, and then runs them from a queue. Each step's end calls `RunQueue` again,
 * until the queue is empty.
 */
#include "shop/sequence/SequentialModularBehaviorHandler.h"

#include "core/helpers/LogHelper.h"

namespace moonmill {

void SequentialModularBehaviorHandler::Fields(engine::Archive& archive) {
  archive("SortedSequentialModularBehaviors", SortedSequentialModularBehaviors);
  archive.Action("Run", &SequentialModularBehaviorHandler::Run);
}

void SequentialModularBehaviorHandler::Run() {
  if (QueueModules()) return RunQueue();
  _queue.clear();
  LogHelper::LogWarning("Unable to queue the modules. Fail queueing modules process");
}

bool SequentialModularBehaviorHandler::QueueModules() {
  _queue.clear();
  if (!SortedSequentialModularBehaviors) {
    LogHelper::LogWarning("Unable to queue the modules. Empty list of modules to run in inspector");
    return false;
  }
  for (const auto& step : *SortedSequentialModularBehaviors) {
    _queue.push_back(step);
    // Steps are initialized in list order, so a step can use what an earlier one prepared. The
    // first missing or failing step stops the run before any step begins.
    if (step && step->Initialize()) continue;
    LogHelper::LogError("Fail module behavior initialization");
    return false;
  }
  return true;
}

void SequentialModularBehaviorHandler::RunQueue() {
  if (_queue.empty()) return;
  const auto step = _queue.front();
  _queue.pop_front();
  // The step may end inside `RunModule`, so it must already be off the queue and have its
  // callback.
  step->OnEndExecution = {this, &SequentialModularBehaviorHandler::RunQueue};
  step->RunModule();
}

}  // namespace moonmill
