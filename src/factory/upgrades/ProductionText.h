#pragma once

#include <string>

namespace moonmill {

struct GeneratorItemModel;

// What one cycle of the generator pays now, in at most five characters; only scientific notation runs longer.
std::string ProductionText(const GeneratorItemModel& generator);
// An unlock price as a machine's button shows it: a machine that costs nothing says so.
std::string UnlockPriceText(double amount);

}  // namespace moonmill
