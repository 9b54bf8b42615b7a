/*
 * Works off device events that wait in a queue until the input phase, folding as many as fit into
 * the one frame that readers see. `Run` first strips the previous frame, then settles whether the
 * game may look, then applies events in order until one has to wait. A refused event stays at the
 * front and holds back everything behind it, so the order survives from frame to frame.
 */
#include "engine/input/InputState.h"

#include <algorithm>

namespace engine {

void InputState::Claim(ExclusiveInput& claimant) {
  _claims.emplace_back(claimant);
  _withheld = true;
}

void InputState::Release(ExclusiveInput& claimant) {
  // Also sweeps out references that have gone empty.
  std::erase_if(_claims, [&](const auto& claim) { return !claim || claim.Pointer() == &claimant; });
}

void InputState::Run(Phase phase) {
  if (phase != Phase::Input) return;
  // Has to precede the `_withheld` line: touches lifted last frame must be gone, so that hiding
  // ends once no claimant and no touch is left.
  ForgetLastFrame();
  // The game never sees the tail of a touch or key that ended a claim.
  _withheld = Claimant() || (_withheld && !_frame.Touches.empty());
  while (!_queue.empty() && Apply(_queue.front())) _queue.pop_front();
  if (!_frame.Touches.empty()) _pointer = _frame.Touches.front().Position;
  if (Claimant() && _frame.WentDown.contains(Key::Back)) Claimant()->OnBack.Raise();
}

void InputState::OnPause(bool paused) {
  if (paused) Queue({.Kind = InputEvent::Type::CancelAll});
}

void InputState::OnFocus(bool focused) { OnPause(!focused); }

void InputState::ForgetLastFrame() {
  std::erase_if(_frame.Touches, [](const Touch& touch) { return touch.Lifted(); });
  for (Touch& touch : _frame.Touches) {
    touch.Phase = TouchPhase::Stationary;
    touch.Delta = {};
  }
  _frame.Wheel = 0;
  _frame.WentDown.clear();
  _frame.Text.clear();
}

bool InputState::Apply(const InputEvent& event) {
  switch (event.Kind) {
    case InputEvent::Type::TouchDown:
    case InputEvent::Type::TouchMove:
    case InputEvent::Type::TouchUp:
      return ApplyToTouch(event);
    case InputEvent::Type::CancelAll:
      for (Touch& touch : _frame.Touches) {
        if (!touch.Lifted()) touch.Phase = TouchPhase::Canceled;
      }
      _frame.Held.clear();
      break;
    case InputEvent::Type::Wheel:
      _frame.Wheel += event.Notches;
      break;
    case InputEvent::Type::KeyDown:
      // A second press of one key in the same frame waits, or the two would merge into one.
      if (!_frame.WentDown.insert(event.Button).second) return false;
      _frame.Held.insert(event.Button);
      break;
    case InputEvent::Type::KeyUp:
      if (_frame.WentDown.contains(event.Button)) return false;
      _frame.Held.erase(event.Button);
      break;
    case InputEvent::Type::Text:
      _frame.Text += event.Text;
      break;
  }
  return true;
}

bool InputState::ApplyToTouch(const InputEvent& event) {
  std::vector<Touch>& touches = _frame.Touches;
  const auto touch = std::ranges::find(touches, event.TouchId, &Touch::Id);
  if (touch == touches.end()) {
    if (event.Kind == InputEvent::Type::TouchMove) _pointer = event.Position;
    if (event.Kind != InputEvent::Type::TouchDown) return true;
    // A lifted touch stays listed for this frame. With `MultiTouch` off the new press would
    // otherwise be dropped, not delayed.
    if (std::ranges::any_of(touches, &Touch::Lifted)) return false;
    if (MultiTouch || touches.empty())
      touches.push_back({event.TouchId, event.Position, {}, TouchPhase::Began});
    return true;
  }
  if (touch->Phase == TouchPhase::Began || touch->Lifted()) return false;

  // Adds up over the frame: moves from 10 to 12 and on to 15 leave a delta of 5.
  touch->Delta += event.Position - touch->Position;
  touch->Position = event.Position;
  if (event.Kind == InputEvent::Type::TouchUp) {
    touch->Phase = TouchPhase::Ended;
  } else if (touch->Delta != Vec2{}) {
    touch->Phase = TouchPhase::Moved;
  }
  return true;
}

}  // namespace engine
