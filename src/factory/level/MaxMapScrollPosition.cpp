/*
 * Offers the object's world position plus Offset to Scroll as a maximum, when enabled or on
 * request.
 */
#include "factory/level/MaxMapScrollPosition.h"

#include "factory/camera/Scroll.h"

namespace moonmill {

void MaxMapScrollPosition::TrySetMaxScrollPosition() {
  Scroll::Instance->TrySetMaxPosition(Object().WorldPosition() + Offset);
}

void MaxMapScrollPosition::OnEnable() {
  if (TriggerWhenEnabled) TrySetMaxScrollPosition();
}

}  // namespace moonmill
