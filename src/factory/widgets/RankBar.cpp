#include "factory/widgets/RankBar.h"

#include "core/widgets/ProgressBar.h"
#include "factory/generators/GeneratorManager.h"

namespace moonmill {

void ShowRankProgress(ProgressBar& bar, const std::string& generatorName, int moreUnits) {
  const double inRank = GeneratorManager::Instance->GetAmountOfGeneratorsInThisRank(generatorName);
  const double total = inRank + GeneratorManager::Instance->GetAmountOfGeneratorsUntilNextRank(generatorName);
  if (total > 0) {
    bar.UpdateValues(inRank + moreUnits, total, false, true);
  } else {
    bar.UpdateValues(1, 1, false, true);
  }
}

}  // namespace moonmill
