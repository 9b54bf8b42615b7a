/*
 * Answers the game's questions from the frame that InputState::ForGame supplies. Only
 * SetMultiTouch and PointerPosition go to InputState itself.
 */
#include "engine/input/Input.h"

#include "engine/input/InputState.h"

namespace engine {
namespace {

const InputFrame& GameInput() { return SystemOf<InputState>().ForGame(); }

}  // namespace

const std::vector<Touch>& Input::Touches() { return GameInput().Touches; }

std::optional<Touch> Input::FirstTouch() {
  // Returned as a copy, so it stays usable after the touch list changes.
  return Touches().empty() ? std::nullopt : std::optional(Touches().front());
}

void Input::SetMultiTouch(bool enabled) { SystemOf<InputState>().MultiTouch = enabled; }

Vec2 Input::PointerPosition() { return SystemOf<InputState>().Pointer(); }

// Looks at the oldest touch only; a second finger landing beside it does not count.
bool Input::PointerWentDown() { return !Touches().empty() && Touches().front().Phase == TouchPhase::Began; }

// Already true in the frame where the touch begins, together with PointerWentDown.
bool Input::PointerHeld() { return !Touches().empty() && !Touches().front().Lifted(); }

float Input::Wheel() { return GameInput().Wheel; }

bool Input::WentDown(Key key) { return GameInput().WentDown.contains(key); }

bool Input::Held(Key key) { return GameInput().Held.contains(key); }

const std::string& Input::TypedText() { return GameInput().Text; }

}  // namespace engine
