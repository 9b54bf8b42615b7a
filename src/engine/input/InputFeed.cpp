/*
 * Turns touches, wheel turns, keys and text into InputEvent values and queues them on InputState.
 * Everything passes through Feed, which asks for the PointerRouter before the first event is
 * queued.
 */
#include "engine/input/InputFeed.h"

#include "engine/input/InputState.h"
#include "engine/ui/PointerRouter.h"

namespace engine {
namespace {

void Feed(InputEvent event) {
  // Nothing needs routing until something has been fed.
  SystemOf<PointerRouter>();
  SystemOf<InputState>().Queue(std::move(event));
}

}  // namespace

void InputFeed::TouchDown(int id, Vec2 position) { Feed({InputEvent::Type::TouchDown, id, position}); }

void InputFeed::TouchMove(int id, Vec2 position) { Feed({InputEvent::Type::TouchMove, id, position}); }

void InputFeed::TouchUp(int id, Vec2 position) { Feed({InputEvent::Type::TouchUp, id, position}); }

// Names its members because a wheel event has no id or position; those left out keep their
// defaults.
void InputFeed::Wheel(float notches) { Feed({.Kind = InputEvent::Type::Wheel, .Notches = notches}); }

void InputFeed::KeyDown(Key key) { Feed({.Kind = InputEvent::Type::KeyDown, .Button = key}); }

void InputFeed::KeyUp(Key key) { Feed({.Kind = InputEvent::Type::KeyUp, .Button = key}); }

void InputFeed::Type(std::string text) { Feed({.Kind = InputEvent::Type::Text, .Text = std::move(text)}); }

}  // namespace engine
