/*
 * Measures and draws the input as marked-up text, with a smallest font size of 0 and of 10.
 */
#include "engine/render/DrawList.h"
#include "engine/text/TextBlock.h"
#include "fuzz/BareEngine.h"
#include "fuzz/Require.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Kept between inputs, because loading the font is slow.
  static const fuzz::BareEngine engine;
  for (const float smallestFont : {0.0f, 10.0f}) {
    // New in each round, so that nothing measured at one font size carries over to the other.
    engine::TextBlock text;
    text.Style.MinFontSize = smallestFont;
    text.Style.OutlineWidth = 4;
    text.SetText(fuzz::AsText(data, size));
    const engine::Vec2 measured = text.Measure();
    fuzz::Require(std::isfinite(measured.X) && std::isfinite(measured.Y), "a text has a size");
    engine::DrawList list;
    list.Begin({540, 960});
    text.Draw(list, {{20, 20}, {300, 200}}, {});
  }
  return 0;
}
