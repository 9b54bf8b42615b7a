#pragma once

#include "engine/Kernel.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace moonmill {

// What the cards, icons and buttons of the Pockles have in common. All of it skips what the scene left out.
struct PockleDisplay {
  static constexpr const char* PocklesTutorial = "04_Pockles";

  static void Show(engine::Ref<engine::SceneObject> object, bool shown);
  static void Show(const std::vector<engine::Ref<engine::SceneObject>>& objects, bool shown);
  static void SetText(engine::Ref<engine::Label> label, std::string_view text);
  // Sets the picture when it arrives.
  static void LoadSprite(engine::Ref<engine::Image> image, const std::string& key);
  static void SetGrey(engine::Ref<engine::Image> image, bool grey);
  // Empty for a locked Pockle.
  static std::string LevelText(int32_t level);
  // Leaves the label alone for a locked Pockle, whose bonus is 0.
  static void SetBonus(engine::Ref<engine::Label> label, double bonus);
};

}  // namespace moonmill
