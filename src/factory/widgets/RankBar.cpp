/*
 * Turns a generator's place within its current rank into bar values, optionally adding units that
 * aren't owned yet.
 */
#include "factory/widgets/RankBar.h"

#include "core/widgets/ProgressBar.h"
#include "factory/generators/GeneratorManager.h"

namespace moonmill {
namespace {

// Units within the current rank, and the rank's whole size; none at the last rank.
struct RankWay {
  double InRank = 0;
  double Total = 0;
};

// With 15 units in the rank and 10 to go, the total is 25.
RankWay RankWayOf(const std::string& generatorName) {
  const GeneratorManager& generators = *GeneratorManager::Instance;
  const double inRank = generators.GetAmountOfGeneratorsInThisRank(generatorName);
  return {inRank, inRank + generators.GetAmountOfGeneratorsUntilNextRank(generatorName)};
}

void Show(ProgressBar& bar, const RankWay& way, int moreUnits) {
  if (way.Total > 0) {
    // Five more units would show 20 of 25.
    bar.UpdateValues(way.InRank + moreUnits, way.Total, false, true);
  } else {
    // With no rank size to measure against, 1 of 1 draws a full bar.
    bar.UpdateValues(1, 1, false, true);
  }
}

}  // namespace

void ShowRankProgress(ProgressBar& bar, const std::string& generatorName, int moreUnits) {
  Show(bar, RankWayOf(generatorName), moreUnits);
}

void ShowRankProgress(ProgressBar& bar, ProgressBar& ghost, const std::string& generatorName, int moreUnits) {
  // Read once, so both bars measure against the same rank.
  const RankWay way = RankWayOf(generatorName);
  Show(bar, way, 0);
  Show(ghost, way, moreUnits);
}

}  // namespace moonmill
