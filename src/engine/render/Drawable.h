#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace engine {

class DrawList;

// Anything that draws. In the world, drawables go down by sorting layer, then sorting order, then from far
// to near, then in tree order. Under a canvas they go down in tree order alone.
class Drawable : public Component {
 public:
  engine::Color Color;
  engine::Material Material;
  int SortingLayer = 0;
  int SortingOrder = 0;

  void Fields(Archive& archive) override;

  float Alpha() const { return Color.A; }
  void SetAlpha(float alpha) { Color.A = alpha; }
  // Swaps a shared material for a copy, so that changes show on this drawable alone.
  const engine::Material& OwnMaterial();

  // Adds shapes in the object's local space; the list has its transform and material set. Runs only for
  // frames that are drawn, so it must change nothing that the game can see.
  virtual void Draw(DrawList& list) = 0;
  // True for one that draws its object's other drawables and descendants itself. Disabled, it hides them.
  virtual bool DrawsChildren() const { return false; }
  // For such a one: the descendants that it leaves out, because they take their own place in the order.
  virtual std::vector<Drawable*> SortedApart() const { return {}; }
  // True for one that is drawn after every camera, in screen pixels.
  virtual bool IsOverlay() const { return false; }

  Drawable* AsDrawable() final { return this; }
  uint32_t Marks() const override { return mark::Drawable | (DrawsChildren() ? mark::DrawsChildren : 0); }

 private:
  engine::Material _ownMaterial;
};

}  // namespace engine
