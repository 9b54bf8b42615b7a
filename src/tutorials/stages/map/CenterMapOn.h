#pragma once

#include "engine/scene/Scenes.h"
#include "progression/map/MapPanAndZoom.h"

namespace moonmill {

// Does nothing when no object has that name. The map need not be showing.
inline void CenterMapOn(std::string_view objectName, float seconds) {
  if (const auto target = engine::Scenes::Top().FindBelow(objectName)) {
    MapPanAndZoom::Instance->CenterOnPosition(target->WorldPosition(), seconds, 0, engine::Ease::Linear);
  }
}

}  // namespace moonmill
