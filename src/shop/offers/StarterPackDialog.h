#pragma once

#include "engine/Kernel.h"

namespace moonmill {

// The starter pack's panel.
class StarterPackDialog : public engine::Component {
 public:
  // For the opener, just before the panel shows.
  void SendAnalyticsEvent(const std::string& origin);
};

}  // namespace moonmill
