#pragma once

#include "engine/Kernel.h"

namespace moonmill {

class ILocalizationService : public engine::Owner {
 public:
  // `overideCallback` gets the table's bytes, if one arrives in time; `loadedCallback` runs in any case.
  virtual void GetLocalization(engine::Callback<std::string> overideCallback,
                               engine::Callback<bool> loadedCallback) = 0;
};

}  // namespace moonmill
