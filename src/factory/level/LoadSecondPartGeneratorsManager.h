#pragma once

#include "core/startup/ILoadable.h"
#include "engine/Kernel.h"

namespace moonmill {

// The start-up step that places the machines, once the bottles and the Pockles are there.
class LoadSecondPartGeneratorsManager : public ILoadable {
 public:
  void StartLoading() override;
};

}  // namespace moonmill
