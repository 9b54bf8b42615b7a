#pragma once

#include "engine/scene/Scenes.h"
#include "progression/map/MapPanAndZoom.h"

namespace moonmill {

// Does nothing when no active object has that name.
inline void CenterMapOn(std::string_view objectName, float seconds) {
  if (const auto target = engine::Scenes::Find(objectName)) {
    MapPanAndZoom::Instance->CenterOnPosition(target->WorldPosition(), seconds, 0, engine::Ease::Linear);
  }
}

}  // namespace moonmill
