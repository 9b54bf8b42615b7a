#pragma once

#include "engine/Kernel.h"
#include "engine/platform/Desktop.h"

namespace moonmill {

// Sets the frame rate that the floor is played at.
class LoadManager : public engine::Component {
 private:
  void OnCreate() override { engine::Desktop::SetTargetFrameRate(60); }
};

}  // namespace moonmill
