#pragma once

#include "engine/Kernel.h"

namespace moonmill {

// Plays the map's reveal at its first opening.
class ShowMapAnimationSequence : public engine::Component {
 public:
  static inline engine::Event<> OnMapRevealSequenceComplete;
};

}  // namespace moonmill
