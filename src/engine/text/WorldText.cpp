#include "engine/text/WorldText.h"

#include "engine/render/DrawList.h"

namespace engine {

void WorldText::Fields(Archive& archive) {
  Drawable::Fields(archive);
  _block.Fields(archive);
}

void WorldText::Draw(DrawList& list) {
  constexpr float PixelsPerUnit = 100;
  Rect box{Object().LocalRect().Min * PixelsPerUnit, Object().LocalRect().Max * PixelsPerUnit};
  if (box.Size() == Vec2{}) {
    const Vec2 size = _block.Measure();
    const Vec2 corner = -size * _block.Style.Anchor();
    box = {corner, corner + size};
  }
  list.SetTransform(list.LocalToWorld() * Affine::From({}, 0, Vec2{1, 1} / PixelsPerUnit), list.Depth());
  _block.Draw(list, box, Color);
}

}  // namespace engine
