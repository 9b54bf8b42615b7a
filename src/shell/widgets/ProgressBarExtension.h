#pragma once

#include "core/widgets/ProgressBar.h"

namespace moonmill {

class ProgressBarExtension {
 public:
  // The bar's own update, which also reports how full the bar is at every step.
  static void UpdateValues(engine::Ref<ProgressBar> source, double current, double total, bool animate,
                           bool independentTimeScale, float delay, const engine::Callback<float>& onUpdate);
};

}  // namespace moonmill
