/*
 * Moves objects under a content node while an overlay is on, and puts them back by id. The overlay
 * goes off when the last one returns.
 */
#include "tutorials/highlights/HighlightUI.h"

namespace moonmill {

void HighlightUI::Fields(engine::Archive& archive) {
  archive("Content", Content);
  archive("Overlay", Overlay);
}

int HighlightUI::Set(engine::Ref<engine::SceneObject> item, bool sendToFront,
                     const engine::Callback<>& onSetComplete) {
  // Recorded before the move, which would otherwise lose the old parent and index.
  const int id = Record(*item);
  item->SetParent(Content);
  Overlay->SetActive(true);
  item->SetSiblingIndex(sendToFront ? Content->ChildCount() : 0);
  onSetComplete();
  return id;
}

int HighlightUI::Record(engine::SceneObject& item) {
  // An object lifted twice keeps its first record, so Content isn't taken for its home.
  for (const auto& [id, lifted] : _items) {
    if (lifted.Item == &item) return id;
  }
  _items[++_lastId] = HighlightedItem::Of(item, false);
  return _lastId;
}

void HighlightUI::Restore(int id, const engine::Callback<>& onRestoreComplete) {
  // An unknown or already restored id changes nothing, but the callback still runs.
  if (const auto lifted = _items.extract(id)) {
    lifted.mapped().PutBack(true);
    if (_items.empty()) Overlay->SetActive(false);
  }
  onRestoreComplete();
}

}  // namespace moonmill
