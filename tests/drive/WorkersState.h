#pragma once

#include "engine/serial/Value.h"

namespace drive {

// The level of every Pockle, by id.
engine::Value PockleLevels();

// For each machine of the level: its `worker`, the `skin` of the Pockle seen standing at it, whether it is
// `automated`, the `price` of its next piece, whether a `skill` runs, its skill `button` ("ready", "waiting"
// or none), and the name of its `badge`.
engine::Value MachineStates();

}  // namespace drive
