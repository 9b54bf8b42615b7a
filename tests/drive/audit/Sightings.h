#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/text/TextStyle.h"

namespace drive {

// A text or a picture on the screen, as the audit sees it. Rectangles are in screen pixels from the bottom
// left.
struct Sighting {
  engine::Ref<engine::SceneObject> Object;
  // Later ones are painted over earlier ones.
  int Order = 0;
  // With that of every group above it.
  float Alpha = 1;
  engine::Rect Box;
  // What the clips and masks above it, and the screen's edge, let show.
  engine::Rect Clip;
  // The nearest object that clips it; empty for the screen's edge.
  engine::Ref<engine::SceneObject> Clipper;
  bool IsText = false;
  // Drawn by a camera, not on a screen canvas.
  bool InWorld = false;

  // For a picture:
  bool Opaque = false;
  engine::Color Color;

  // For a text, with the box in the text's own design pixels:
  std::string Text;
  engine::TextFormat Format;
  engine::Vec2 BoxSize;
  // From the bottom left of the box, in those pixels, to the screen.
  engine::Affine TextToScreen;
};

// All the texts, and the pictures of the interface, that the next frame would paint, in painting order; clear
// ones too, since they take touches.
std::vector<Sighting> LookAtScreen();

}  // namespace drive
