#pragma once

#include "drive/Session.h"
#include "engine/serial/Value.h"

namespace drive {

// What the `state` line prints.
engine::Value ReadState(const Session& session);

}  // namespace drive
