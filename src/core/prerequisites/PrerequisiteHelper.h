#pragma once

#include "core/prerequisites/IPrerequisite.h"

namespace moonmill {

class PrerequisiteHelper {
 public:
  // True for an empty or absent list. Stops at the first member that fails or is null.
  static bool CheckPrerequisites(const PrerequisiteList& prerequisites) {
    return std::ranges::all_of(prerequisites, [](const auto& member) { return member && member->Check(); });
  }
  static bool CheckPrerequisites(const std::optional<PrerequisiteList>& prerequisites) {
    return !prerequisites || CheckPrerequisites(*prerequisites);
  }
};

}  // namespace moonmill
