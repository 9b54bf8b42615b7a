#pragma once

#include "engine/Kernel.h"

namespace moonmill {

class BottleManager;

class SaveManager : public engine::Component {
 public:
  engine::Ref<BottleManager> bm;

  void Fields(engine::Archive& archive) override { archive("bm", bm); }
};

// The cheat that skips the first level activates its object.
class AdvanceLevelStub : public engine::Component {};

}  // namespace moonmill
