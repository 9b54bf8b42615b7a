#pragma once

#include "progression/tasks/ITaskModel.h"

namespace moonmill {

// A task that can present itself on the task bar.
class ITaskDescription : public ITaskModel {
 public:
  virtual std::string GetLocalizedDescription() const { return ""; }
  virtual std::string GetIconName() const { return ""; }
  // Names both the help picture and its caption.
  virtual std::string GetInfoName() const { return ""; }
};

// Gives a task class its `Clone`.
template <class Self, class Base = ITaskDescription>
class TaskKind : public Base {
 public:
  TaskPtr Clone() const override { return std::make_shared<Self>(static_cast<const Self&>(*this)); }
};

}  // namespace moonmill
