#pragma once

#include "core/startup/Singleton.h"

namespace moonmill {

// Decides which screen opens after a load.
class MapFlowManager : public Singleton<MapFlowManager> {
 public:
  // A request to open the map at the next load. It is not saved.
  bool ShouldShowMap = true;

  void LoadingScreenHidden();

 private:
  static void OpenMap();
};

}  // namespace moonmill
