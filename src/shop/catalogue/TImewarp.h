#pragma once

#include "engine/Kernel.h"
#include "shop/catalogue/TimewarpTransaction.h"

namespace moonmill {

// For a control in a scene: credits a span of production, for nothing and without a reveal.
class TImewarp : public engine::Component {
 public:
  // Seconds.
  int32_t TimewarpTime = 0;

  void Fields(engine::Archive& archive) override {
    archive("TimewarpTime", TimewarpTime);
    archive.Action("ApplyTimewarp", &TImewarp::ApplyTimewarp);
  }

  void ApplyTimewarp() {
    TimewarpTransaction warp;
    warp.Amount = TimewarpTime;
    warp.ApplyTransaction("", false);
  }
};

}  // namespace moonmill
