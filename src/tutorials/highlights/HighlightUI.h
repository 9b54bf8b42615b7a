#pragma once

#include <map>

#include "core/startup/Singleton.h"
#include "tutorials/highlights/HighlightedItem.h"

namespace moonmill {

// Lifts interface objects above an overlay, outside any tutorial.
class HighlightUI : public Singleton<HighlightUI> {
 public:
  engine::Ref<engine::SceneObject> Content;
  engine::Ref<engine::SceneObject> Overlay;

  void Fields(engine::Archive& archive) override;

  // Gives the id to restore it by, which is the same for as long as the object stays lifted, and never 0.
  virtual int Set(engine::Ref<engine::SceneObject> item, bool sendToFront,
                  const engine::Callback<>& onSetComplete = {});
  void Restore(int id, const engine::Callback<>& onRestoreComplete = {});
  bool IsLifting() const { return !_items.empty(); }

 private:
  int Record(engine::SceneObject& item);

  std::map<int, HighlightedItem> _items;
  int _lastId = 0;
};

}  // namespace moonmill
