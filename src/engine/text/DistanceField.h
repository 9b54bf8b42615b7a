#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// For the centre pixel of each `step` by `step` cell of a black and white picture, row by row, the distance
// to the shape's edge; positive inside. The sides are whole numbers of cells.
std::vector<float> SignedDistances(const std::vector<uint8_t>& inside, int width, int height, int step = 1);

}  // namespace engine
