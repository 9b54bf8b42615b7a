/*
 * Claims the input state while enabled, and releases it on disabling if that system still exists.
 */
#include "engine/input/ExclusiveInput.h"

#include "engine/input/InputState.h"

namespace engine {

void ExclusiveInput::OnEnable() { SystemOf<InputState>().Claim(*this); }

void ExclusiveInput::OnDisable() {
  if (auto* state = TryUse<InputState>()) state->Release(*this);
}

}  // namespace engine
