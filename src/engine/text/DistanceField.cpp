/*
 * Turns a black and white picture into signed distances, measured exactly on the full picture but
 * returned only for cell centres. SignedDistances runs the transform twice, once towards the
 * outside and once towards the shape, and picks one result by the side a pixel is on. Each run
 * goes down the columns first and then along the sampled rows, which works because squared
 * distances add up across the two axes.
 */
#include "engine/text/DistanceField.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Stands for infinity but must be finite, since Crossing subtracts two such values and infinities
// would give NaN. Without a pixel of the other side, distances come out at about 3162, its root.
constexpr float FarAway = 1e7f;

// Felzenszwalb and Huttenlocher's exact transform: the lower envelope of one parabola a sample.
class SquaredDistanceTransform {
 public:
  // One more start than samples leaves room for the closing INFINITY.
  explicit SquaredDistanceTransform(int longestLine)
      : _values(longestLine), _starts(longestLine + 1), _apexes(longestLine) {}

  void Apply(float* line, int count, size_t stride) {
    // The line is overwritten in place below, so its values are copied first.
    for (int i = 0; i < count; ++i) _values[i] = line[i * stride];
    int last = 0;
    _apexes[0] = 0;
    _starts[0] = -INFINITY;
    for (int i = 1; i < count; ++i) {
      // Parabolas that the new one hides from their start onwards are dropped. The start of
      // -INFINITY ends that search at the first.
      float start = Crossing(i, _apexes[last]);
      while (start <= _starts[last]) start = Crossing(i, _apexes[--last]);
      _apexes[++last] = i;
      _starts[last] = start;
    }
    _starts[last + 1] = INFINITY;
    for (int i = 0, piece = 0; i < count; ++i) {
      while (_starts[piece + 1] < static_cast<float>(i)) ++piece;
      const int apex = _apexes[piece];
      line[i * stride] = _values[apex] + static_cast<float>((i - apex) * (i - apex));
    }
  }

 private:
  // Where the parabolas of a and b meet; a must differ from b. With equal values, 4 and 0 meet at
  // 16 / 8 = 2, halfway; raising a's value by 8 moves this to 3.
  float Crossing(int a, int b) const {
    return (_values[a] - _values[b] + static_cast<float>(a * a - b * b)) / static_cast<float>(2 * (a - b));
  }

  std::vector<float> _values;
  std::vector<float> _starts;
  std::vector<int> _apexes;
};

// Every column is needed for the second pass, but that pass is needed only along the rows that are sampled.
std::vector<float> SquaredDistancesTo(bool side, const std::vector<uint8_t>& inside, int width, int height,
                                      int step) {
  std::vector<float> field(inside.size());
  for (size_t i = 0; i < field.size(); ++i) field[i] = (inside[i] != 0) == side ? 0 : FarAway;
  SquaredDistanceTransform transform(std::max(width, height));
  for (int x = 0; x < width; ++x) transform.Apply(&field[x], height, width);
  std::vector<float> sampled;
  sampled.reserve(static_cast<size_t>(width / step) * (height / step));
  // With a step of 5 the rows 2, 7, 12 and so on are sampled. SignedDistances walks the same
  // pattern, so its cells match.
  for (int row = step / 2; row < height; row += step) {
    float* line = &field[static_cast<size_t>(row) * width];
    transform.Apply(line, width, 1);
    for (int column = step / 2; column < width; column += step) sampled.push_back(line[column]);
  }
  return sampled;
}

}  // namespace

std::vector<float> SignedDistances(const std::vector<uint8_t>& inside, int width, int height, int step) {
  std::vector<float> field = SquaredDistancesTo(false, inside, width, height, step);
  const std::vector<float> toShape = SquaredDistancesTo(true, inside, width, height, step);
  // The edge lies half a pixel short of the nearest pixel of the other side.
  size_t cell = 0;
  for (int row = step / 2; row < height; row += step) {
    for (int column = step / 2; column < width; column += step, ++cell) {
      const bool in = inside[static_cast<size_t>(row) * width + column] != 0;
      // Pixels on either side of an edge are 1 apart, giving 0.5 inside and -0.5 outside, with
      // zero right between them.
      field[cell] = in ? std::sqrt(field[cell]) - 0.5f : 0.5f - std::sqrt(toShape[cell]);
    }
  }
  return field;
}

}  // namespace engine
