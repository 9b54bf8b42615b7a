#include "engine/ui/Label.h"

#include "engine/render/DrawList.h"

namespace engine {

void Label::Fields(Archive& archive) {
  Graphic::Fields(archive);
  _block.Fields(archive);
}

void Label::SetText(std::string_view text) {
  if (text == Text()) return;
  _block.SetText(text);
  RequestLayout(Object());
}

void Label::Draw(DrawList& list) {
  if (list.InWorldUnits) {
    _block.DrawInWorld(list, Object().LocalRect(), Color);
  } else {
    _block.Draw(list, Object().LocalRect(), Color);
  }
}

LayoutSizes Label::Sizes(Axis axis) {
  // Rounded up, so that a box of this size never wraps or shrinks the text by a hair.
  const float size =
      axis == Axis::Horizontal ? _block.Measure().X : _block.Measure(Object().LocalRect().Width()).Y;
  return {0, std::ceil(size), -1};
}

}  // namespace engine
