#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// For each pixel of a black and white picture, the distance to the shape's edge; positive inside.
std::vector<float> SignedDistances(const std::vector<uint8_t>& inside, int width, int height);

}  // namespace engine
