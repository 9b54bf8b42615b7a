#pragma once

#include "engine/Kernel.h"

namespace moonmill {

// The part of a machine's row in which its Pockle is chosen.
class ManagerSelection : public engine::Component {
 public:
  engine::Event<> OnCloseSelection;
};

}  // namespace moonmill
