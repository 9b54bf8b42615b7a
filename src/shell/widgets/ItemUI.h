/*
 * Ties the labels, images, slider and button of one card to the keys under which stored data
 * refers to them. The references are private, so the archive is what connects them to the scene.
 * The keys repeat the field names with their leading underscore; renaming a key breaks the match
 * with data already stored under it.
 */
#pragma once

#include "engine/Kernel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace moonmill {

// The pieces of an upgrade card, without behaviour.
class ItemUI : public engine::Component {
 public:
  void Fields(engine::Archive& archive) override {
    archive("_name", _name);
    archive("_currentLevel", _currentLevel);
    archive("_glimmetRatio", _glimmetRatio);
    archive("_glimmetValue", _glimmetValue);
    archive("_upgradePrice", _upgradePrice);
    archive("_pockle", _pockle);
    archive("_currentGlimmet", _currentGlimmet);
    archive("_nextGlimmet", _nextGlimmet);
    archive("_progress", _progress);
    archive("_upgradeButton", _upgradeButton);
  }

 private:
  engine::Ref<engine::Label> _name, _currentLevel, _glimmetRatio, _glimmetValue, _upgradePrice;
  engine::Ref<engine::Image> _pockle, _currentGlimmet, _nextGlimmet;
  engine::Ref<engine::Slider> _progress;
  engine::Ref<engine::Button> _upgradeButton;
};

}  // namespace moonmill
