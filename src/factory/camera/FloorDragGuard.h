#pragma once

#include "engine/Kernel.h"
#include "engine/ui/PointerHandlers.h"

namespace moonmill {

// The floor moves with the finger, so a drag ends over the button that it began on. Above the floor's
// panels, this makes that a drag and no tap.
class FloorDragGuard : public engine::Component, public engine::DragHandler {};

}  // namespace moonmill
