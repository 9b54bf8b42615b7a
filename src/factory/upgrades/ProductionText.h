#pragma once

#include <string>

namespace moonmill {

struct GeneratorItemModel;

// What one cycle of the generator pays now, in at most five characters; only scientific notation runs longer.
std::string ProductionText(const GeneratorItemModel& generator);

}  // namespace moonmill
