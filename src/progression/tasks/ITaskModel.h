#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/transactions/ITransaction.h"
#include "engine/base/OrderedMap.h"
#include "engine/serial/Value.h"

namespace moonmill {

// A task: a template in the configuration, or the copy of one that the player works on.
class ITaskModel : public std::enable_shared_from_this<ITaskModel> {
 public:
  int TaskId = 0;
  // Only a label: "$type" decides the class.
  std::string TaskType;
  // May pass `Objective`.
  double Amount = 0;
  double Objective = 0;
  // May be null.
  std::shared_ptr<ITransaction> Reward;
  engine::OrderedMap<std::string, engine::Value> Data;

  virtual ~ITaskModel() = default;
  virtual void Fields(engine::Archive& archive);

  // The copy shares `Reward` with this one.
  virtual std::shared_ptr<ITaskModel> Clone() const = 0;
  // Seeds the progress when the task is handed out.
  virtual void InitializeTaskModel() {}
  virtual bool IsComplete() const { return Amount >= Objective; }
  // Tells the task manager when this completes the task.
  virtual void UpdateProgress(double delta);
};

using TaskPtr = std::shared_ptr<ITaskModel>;
using TaskList = std::vector<TaskPtr>;

}  // namespace moonmill
