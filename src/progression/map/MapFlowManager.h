#pragma once

#include "core/startup/Singleton.h"

namespace moonmill {

// Decides which screen opens after a load.
class MapFlowManager : public Singleton<MapFlowManager> {
 public:
  bool ShouldShowMap = true;

  void LoadingScreenHidden();
};

}  // namespace moonmill
