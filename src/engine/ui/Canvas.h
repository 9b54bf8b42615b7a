#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Projection.h"

namespace engine {

enum class CanvasMode { Screen, World };

// Draws its tree in tree order, one design pixel to the unit, and lets it take touches. Disabled, it hides
// the tree, which stays active.
//
// A screen canvas sets its own place, size and scale so that it covers the screen and is at least the
// reference size; world positions below it are screen pixels. A world canvas stands where it is put, usually
// at a scale of 0.01. A canvas inside another is only a part of that one, whatever its mode.
class Canvas : public Drawable {
 public:
  static constexpr Vec2 ReferenceSize{1080, 1920};

  CanvasMode Mode = CanvasMode::Screen;
  // A nested canvas goes down by its own sorting layer and order, clear of any clipping above it.
  bool OverrideSorting = false;

  void Fields(Archive& archive) override;

  // Screen pixels for one unit of a screen canvas.
  static float ScaleFactor();
  // The outermost canvas at or above the object; empty when there is none.
  static Ref<Canvas> RootOf(const SceneObject& object);

  void Draw(DrawList& list) override;
  bool DrawsChildren() const override { return true; }
  std::vector<Drawable*> SortedApart() const override;
  bool IsOverlay() const override { return RootOf(Object())->Mode == CanvasMode::Screen; }
  uint32_t Marks() const override { return Drawable::Marks() | mark::Canvas; }

 private:
  void OnCreate() override { FitToScreen(); }
  void OnEnable() override { FitToScreen(); }
  void OnUpdate() override { FitToScreen(); }

  bool IsRoot() const;
  void FitToScreen();
};

// How the object's world maps to the screen: one to one under a screen canvas, else through its camera.
Projection ViewOf(const SceneObject& object);
Affine LocalToScreen(const SceneObject& object, const Projection& view);
// A screen point as seen from the object's pivot, in its own units.
Vec2 ScreenToLocal(const SceneObject& object, Vec2 screenPoint);

}  // namespace engine
