#pragma once

#include <string>

#include "engine/input/Input.h"

namespace engine {

// Where a window or a driver reports its devices. Events count from the next frame on, and a press always
// gets a frame to itself before its release. Places are screen pixels from the bottom left.
class InputFeed {
 public:
  // The mouse is touch 0.
  static void TouchDown(int id, Vec2 position);
  // A move of a touch that is not down is a hovering mouse.
  static void TouchMove(int id, Vec2 position);
  static void TouchUp(int id, Vec2 position);
  static void Wheel(float notches);
  static void KeyDown(Key key);
  static void KeyUp(Key key);
  static void Type(std::string text);
};

}  // namespace engine
