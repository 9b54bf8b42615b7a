#pragma once

#include "engine/Kernel.h"

namespace moonmill {

// Brings the configuration store up to date from the server.
class ITitleService : public engine::Owner {
 public:
  virtual void InitializeTitle(engine::Callback<bool> callback) = 0;
};

struct TitleEvents {
  static inline engine::Event<> OnTitleInitialized;

  static void TitleInitialized() { OnTitleInitialized.Raise(); }
};

}  // namespace moonmill
