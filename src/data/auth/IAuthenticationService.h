/*
 * Offers two ways to sign a player in, each answering through a callback that takes a bool.
 */
#pragma once

#include "engine/Kernel.h"

namespace moonmill {

class IAuthenticationService : public engine::Owner {
 public:
  virtual void RegisterWithDeviceId(engine::Callback<bool> callback) = 0;
  virtual void RegisterWithGameCenter(engine::Callback<bool> callback) = 0;
};

}  // namespace moonmill
