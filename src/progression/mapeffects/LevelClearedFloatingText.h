#pragma once

#include <string>

#include "core/startup/Singleton.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Label.h"

namespace moonmill {

// The words that rise from a cleared building.
class LevelClearedFloatingText : public Singleton<LevelClearedFloatingText> {
 public:
  engine::Ref<engine::Label> Text;
  float StartingSize = 1;
  float EndSize = 1;
  // How far it rises.
  float TranslateValue = 0;
  float MoveTime = 0;
  engine::Ease EaseY = engine::Ease::OutQuad;
  engine::Color StartingColor;
  engine::Color EndColor;

  void Fields(engine::Archive& archive) override;
  void Run(const std::string& text, engine::Ref<engine::SceneObject> followedObject, float yOffset);
  void Disable() { Text->Object().SetActive(false); }
};

}  // namespace moonmill
