#pragma once

#include "factory/idle/IdleUserManager.h"

namespace moonmill {

// Writes the idle state into the player store before each of that store's saves.
class GlimmetIdleUserManager : public IdleUserManager {
 public:
  void StartLoading() override;
  void PersistUserWithoutEvent() { PersistUser(false); }
};

}  // namespace moonmill
