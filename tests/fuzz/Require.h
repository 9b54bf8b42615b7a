#pragma once

#include <cstdint>
#include <string_view>

namespace fuzz {

// Aborts when a promise is broken, which makes libFuzzer keep the input.
void Require(bool holds, std::string_view promise);

inline std::string_view AsText(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz
