#pragma once

#include "core/startup/Singleton.h"

namespace moonmill {

// Lifts objects of the interface above a dark overlay, outside any tutorial.
class HighlightUI : public Singleton<HighlightUI> {
 public:
  // Gives the id that puts the item back.
  int Set(engine::Ref<engine::SceneObject> item, bool sendToFront, const engine::Callback<>& onSetComplete = {});
  void Restore(int id, const engine::Callback<>& onRestoreComplete = {});
};

}  // namespace moonmill
