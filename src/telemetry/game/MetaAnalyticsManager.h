#pragma once

#include "engine/scene/Component.h"

namespace moonmill::meta {

// A marker that scenes may carry. The work is done by `moonmill::AnalyticsManager`.
class AnalyticsManager : public engine::Component {};

}  // namespace moonmill::meta
