#pragma once

#include "drive/Session.h"
#include "engine/math/Random.h"

namespace drive {

// Makes so many random taps, drags, back keys and pauses.
void RunMonkey(Session& session, engine::Random& chance, int inputs);

}  // namespace drive
