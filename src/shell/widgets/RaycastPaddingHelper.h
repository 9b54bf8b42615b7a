#pragma once

#include "engine/Kernel.h"

namespace moonmill {

// Marks an image whose tap area is wider than its picture.
class RaycastPaddingHelper : public engine::Component {};

}  // namespace moonmill
