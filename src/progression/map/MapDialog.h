#pragma once

#include "core/startup/Singleton.h"

namespace moonmill {

// The map screen.
class MapDialog : public Singleton<MapDialog> {
 public:
  void ShowMap();
  void HideMap();
  // Leaves the map for the floor.
  void GoToLevel(bool force);
};

}  // namespace moonmill
