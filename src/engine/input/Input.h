#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Geometry.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// A finger, or the mouse while its button is down. Places are screen pixels from the bottom left.
struct Touch {
  int Id = 0;
  Vec2 Position;
  // Since the frame before.
  Vec2 Delta;
  TouchPhase Phase = TouchPhase::Began;

  bool Lifted() const { return Phase == TouchPhase::Ended || Phase == TouchPhase::Canceled; }
};

enum class Key { Back, BackQuote, Backspace, Enter, S };

// What the player did in this frame. While an `ExclusiveInput` is enabled it reports nothing.
class Input {
 public:
  // Oldest first. A touch is listed from the frame in which it begins to the one in which it is lifted.
  static const std::vector<Touch>& Touches();
  static int TouchCount() { return static_cast<int>(Touches().size()); }
  static std::optional<Touch> FirstTouch();
  // When off, a finger that lands beside another is ignored.
  static void SetMultiTouch(bool enabled);

  // The pointer is the first touch, or else wherever that or the mouse was last.
  static Vec2 PointerPosition();
  static bool PointerWentDown();
  static bool PointerHeld();
  // In notches, positive away from the player.
  static float Wheel();

  static bool WentDown(Key key);
  static bool Held(Key key);
  static const std::string& TypedText();
};

}  // namespace engine
