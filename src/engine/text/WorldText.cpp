/*
 * Forwards archiving and drawing to a `TextBlock`, boxed by the object's local rectangle.
 */
#include "engine/text/WorldText.h"

namespace engine {

void WorldText::Fields(Archive& archive) {
  Drawable::Fields(archive);
  _block.Fields(archive);
}

void WorldText::Draw(DrawList& list) { _block.DrawInWorld(list, Object().LocalRect(), Color); }

}  // namespace engine
