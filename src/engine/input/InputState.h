#pragma once

#include <deque>
#include <set>

#include "engine/input/ExclusiveInput.h"
#include "engine/input/Input.h"
#include "engine/scene/System.h"

namespace engine {

struct InputEvent {
  enum class Type { TouchDown, TouchMove, TouchUp, CancelAll, Wheel, KeyDown, KeyUp, Text };

  Type Kind = Type::CancelAll;
  int TouchId = 0;
  Vec2 Position = {};
  float Notches = 0;
  Key Button = Key::Back;
  std::string Text = {};
};

struct InputFrame {
  std::vector<Touch> Touches;
  float Wheel = 0;
  std::set<Key> WentDown;
  std::set<Key> Held;
  std::string Text;
};

// Turns queued device events into one `InputFrame` a frame. Game code reads it through `Input`.
class InputState : public System {
 public:
  bool MultiTouch = true;

  void Queue(InputEvent event) { _queue.push_back(std::move(event)); }
  // Everything that happened, whoever it is meant for.
  const InputFrame& Raw() const { return _frame; }
  const InputFrame& ForGame() const { return _withheld ? _nothing : _frame; }
  Vec2 Pointer() const { return _pointer; }

  // The claim made last holds.
  void Claim(ExclusiveInput& claimant);
  void Release(ExclusiveInput& claimant);
  Ref<ExclusiveInput> Claimant() const { return _claims.empty() ? nullptr : _claims.back(); }

  void Run(Phase phase) override;
  void OnPause(bool paused) override;
  void OnFocus(bool focused) override;

 private:
  void ForgetLastFrame();
  // False when the event must wait for the next frame.
  bool Apply(const InputEvent& event);
  bool ApplyToTouch(const InputEvent& event);

  std::deque<InputEvent> _queue;
  InputFrame _frame;
  const InputFrame _nothing = {};
  Vec2 _pointer;
  std::vector<Ref<ExclusiveInput>> _claims;
  bool _withheld = false;
};

}  // namespace engine
