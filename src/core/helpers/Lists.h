#pragma once

#include <algorithm>

namespace moonmill {

bool Holds(const auto& list, const auto& element) {
  return std::find(list.begin(), list.end(), element) != list.end();
}

// False when the list does not hold the element.
bool RemoveFirst(auto& list, const auto& element) {
  const auto found = std::find(list.begin(), list.end(), element);
  if (found == list.end()) return false;
  list.erase(found);
  return true;
}

}  // namespace moonmill
