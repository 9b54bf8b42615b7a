#include "core/helpers/Guid.h"

#include <fmt/format.h>

#include "engine/math/Random.h"

namespace moonmill {

std::string NewGuid() {
  const uint64_t high = engine::Chance().Bits();
  const uint64_t low = engine::Chance().Bits();
  // The fixed bits say "version 4, standard variant".
  return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xFFFF, high & 0xFFF,
                     0x8000 | low >> 50, low & 0xFFFF'FFFF'FFFF);
}

}  // namespace moonmill
