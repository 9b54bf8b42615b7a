/*
 * Guards and formatting shared by the Pockle widgets: empty references are skipped here, so
 * callers need not test them.
 */
#include "workers/PockleDisplay.h"

#include "core/widgets/ShownAmount.h"
#include "data/sprites/SpriteManager.h"
#include "engine/text/Strings.h"

namespace moonmill {

void PockleDisplay::Show(engine::Ref<engine::SceneObject> object, bool shown) {
  if (object) object->SetActive(shown);
}

void PockleDisplay::Show(const std::vector<engine::Ref<engine::SceneObject>>& objects, bool shown) {
  // Goes through the single-object version, so an empty entry does not stop the rest.
  for (const auto& object : objects) Show(object, shown);
}

void PockleDisplay::SetText(engine::Ref<engine::Label> label, std::string_view text) {
  if (label) label->SetText(text);
}

void PockleDisplay::LoadSprite(engine::Ref<engine::Image> image, const std::string& key) {
  if (!image) return;
  SpriteManager::Instance->GetSprite(
      key, {image, [image](const engine::Sprite& sprite) { image->Sprite = sprite; }});
}

void PockleDisplay::SetGrey(engine::Ref<engine::Image> image, bool grey) {
  // False puts the default material back, so the call also undoes an earlier grey.
  if (image) image->Material = engine::Material(grey ? "UI-Grayscale" : "Sprites-Default");
}

std::string PockleDisplay::LevelText(int32_t level) {
  // Level 7 gives "LVL 7"; 0 gives an empty text.
  return level > 0 ? engine::Format("LVL {0}", level) : "";
}

void PockleDisplay::SetBonus(engine::Ref<engine::Label> label, double bonus) {
  if (bonus > 0) SetText(label, "X" + ShownNumber(bonus));
}

}  // namespace moonmill
