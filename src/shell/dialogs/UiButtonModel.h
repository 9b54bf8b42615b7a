#pragma once

#include <string>

#include "engine/base/Callback.h"

namespace moonmill {

struct UiButtonModel {
  // The name of a pooled button.
  std::string ButtonPrefabId;
  engine::Callback<> Callback;
  std::string LabelText;
};

}  // namespace moonmill
