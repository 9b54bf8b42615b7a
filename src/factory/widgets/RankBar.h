#pragma once

#include <string>

namespace moonmill {

class ProgressBar;

// Fills the bar with a generator's way to its next rank, were it to have so many more units. At the last rank
// the bar is full.
void ShowRankProgress(ProgressBar& bar, const std::string& generatorName, int moreUnits = 0);
// The bar as it stands and, on the ghost, as it would stand with so many more units.
void ShowRankProgress(ProgressBar& bar, ProgressBar& ghost, const std::string& generatorName, int moreUnits);

}  // namespace moonmill
