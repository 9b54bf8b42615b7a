#pragma once

#include <deque>

#include "shop/sequence/BaseSequentialModularBehavior.h"

namespace moonmill {

// Runs its steps one after another, each when the one before has reported its end.
class SequentialModularBehaviorHandler : public engine::Component {
 public:
  std::optional<std::vector<engine::Ref<BaseSequentialModularBehavior>>> SortedSequentialModularBehaviors;

  void Fields(engine::Archive& archive) override;

  virtual void Run();

 private:
  bool QueueModules();
  void RunQueue();

  std::deque<engine::Ref<BaseSequentialModularBehavior>> _queue;
};

}  // namespace moonmill
