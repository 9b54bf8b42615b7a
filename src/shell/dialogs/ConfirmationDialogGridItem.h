#pragma once

#include <string>

#include "engine/Kernel.h"

namespace moonmill {

// What a confirmation dialog is about. Each feature derives its own.
struct ConfirmationDialogModel {
  virtual ~ConfirmationDialogModel() = default;

  // The pooled row that shows it.
  std::string PrefabName;
};

// The content row of a confirmation dialog.
class ConfirmationDialogGridItem : public engine::Component {
 public:
  // False when the model is of another kind.
  virtual bool Populate(const ConfirmationDialogModel& model) = 0;
};

}  // namespace moonmill
