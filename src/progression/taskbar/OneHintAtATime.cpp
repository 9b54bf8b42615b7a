/*
 * Keeps the enabled hints in a shared list, in the order they were enabled, and redraws on each
 * change.
 */
#include "progression/taskbar/OneHintAtATime.h"

namespace moonmill {

void OneHintAtATime::OnEnable() {
  _shown->push_back(this);
  DrawFirstOnly();
}

void OneHintAtATime::OnDisable() {
  // Also drops references whose hint no longer exists.
  std::erase_if(*_shown,
                [this](const engine::Ref<OneHintAtATime>& hint) { return !hint || hint.Pointer() == this; });
  DrawFirstOnly();
}

void OneHintAtATime::DrawFirstOnly() {
  bool first = true;
  for (const auto& hint : *_shown) {
    // A hint without a picture must not take the first place, or none would be drawn.
    if (!hint || !hint->Picture) continue;
    hint->Picture->SetEnabled(first);
    first = false;
  }
}

}  // namespace moonmill
