#pragma once

#include <string>

#include "core/startup/LoadableSingleton.h"

namespace moonmill {

// What stands in the map's decoration slots.
class DecorationsManager : public LoadableSingleton<DecorationsManager> {
 public:
  static inline engine::Event<int> OnDecorationSelected;
  static inline engine::Event<> OnDecorationUnselected;
  static inline engine::Event<int, std::string> OnDecorationChanged;
};

}  // namespace moonmill
