#pragma once

#include "engine/render/Drawable.h"
#include "engine/text/TextBlock.h"

namespace engine {

// Text in the world with no canvas. Its style is in design pixels, 100 to the unit. Its box is the object's
// rectangle, in units; without one the text is aligned about the object's place and never wraps or shrinks.
class WorldText : public Drawable {
 public:
  void Fields(Archive& archive) override;
  void Draw(DrawList& list) override;

  const std::string& Text() const { return _block.Text(); }
  void SetText(std::string_view text) { _block.SetText(text); }
  TextStyle& Style() { return _block.Style; }

 private:
  TextBlock _block;
};

}  // namespace engine
