#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Children show, and take touches, only within this object's rectangle.
class RectClip : public Component {
 public:
  uint32_t Marks() const override { return mark::RectClip; }
};

// Children show only within the opaque part of this object's image, and take touches within its rectangle.
class Mask : public Component {
 public:
  bool ShowImage = true;

  void Fields(Archive& archive) override { archive("ShowImage", ShowImage); }
  uint32_t Marks() const override { return mark::Mask; }
};

}  // namespace engine
