/*
 * Asks the platform to keep the device awake as soon as the component is created.
 */
#pragma once

#include "engine/Kernel.h"
#include "engine/platform/Desktop.h"

namespace moonmill {

class DontSleep : public engine::Component {
 private:
  void OnCreate() override { engine::Desktop::KeepAwake(true); }
};

}  // namespace moonmill
