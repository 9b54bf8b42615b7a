#pragma once

#include "engine/text/TextBlock.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Marked-up text in its object's rectangle. Outside a canvas it draws as a `WorldText` does.
class Label : public Graphic {
 public:
  Label() { RaycastTarget = false; }

  void Fields(Archive& archive) override;

  const std::string& Text() const { return _block.Text(); }
  // Lays out again whatever takes its size from this label, before the next drawing.
  void SetText(std::string_view text);
  TextStyle& Style() { return _block.Style; }

  void Draw(DrawList& list) override;
  // The width on one line, and the height at the present width.
  LayoutSizes Sizes(Axis axis) override;

 private:
  TextBlock _block;
};

}  // namespace engine
