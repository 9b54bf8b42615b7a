#pragma once

#include "core/startup/Singleton.h"
#include "core/widgets/SmartButton.h"

namespace moonmill {

// The decoration picker.
class DecorationsDialog : public Singleton<DecorationsDialog> {
 public:
  // Clicked at every refresh of the navigation bar outside the decoration mode.
  engine::Ref<SmartButton> CloseSmartButton;
};

}  // namespace moonmill
