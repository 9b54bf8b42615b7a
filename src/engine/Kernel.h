#pragma once

// What nearly every component needs.

#include "engine/base/Event.h"
#include "engine/base/Log.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Static.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "engine/time/Reply.h"
#include "engine/time/Time.h"
