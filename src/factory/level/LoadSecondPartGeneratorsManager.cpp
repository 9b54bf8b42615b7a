/*
 * Has the current GlimmetGeneratorManager load what it needs, and finishes once that call returns.
 */
#include "factory/level/LoadSecondPartGeneratorsManager.h"

#include "factory/generators/GlimmetGeneratorManager.h"

namespace moonmill {

void LoadSecondPartGeneratorsManager::StartLoading() {
  GlimmetGeneratorManager::Current()->LoadNeededThings();
  FinishedLoading(true);
}

}  // namespace moonmill
