#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <typeinfo>

namespace engine {

// A `dynamic_cast` for searches, where nearly every answer is no. That answer is the slow one to work out, so
// the classes that gave it are remembered. For the main thread only.
template <class Wanted, class Source>
Wanted* Cast(Source& source) {
  static std::array<const std::type_info*, 1024> refused;
  const std::type_info* actual = &typeid(source);
  const std::type_info*& remembered =
      refused[std::bit_cast<uintptr_t>(actual) / alignof(std::type_info) % refused.size()];
  if (remembered == actual) return nullptr;
  Wanted* found = dynamic_cast<Wanted*>(&source);
  if (!found) remembered = actual;
  return found;
}

}  // namespace engine
