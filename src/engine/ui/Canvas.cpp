/*
 * Paints the objects of a canvas from the back to the front, and works out how an object's space
 * maps to the screen. `Draw` walks the tree, each object before its children; the fade goes down
 * in the list's `Alpha`, and the squeeze of pressed buttons as a copied transform. Canvases with
 * `OverrideSorting` are left out of that walk and listed by `SortedApart` instead. The outermost
 * canvas alone decides, by its mode, whether the screen or a camera sets the view.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Clipping.h"
#include "engine/ui/EnabledComponents.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

// The walks below read an object's components only where its marks say that what they look for is there,
// and go down only into the subtrees that hold a drawable, or a canvas.
template <class T>
T* Marked(const SceneObject& object, uint32_t mark) {
  return (object.Marks() & mark) != 0 ? FirstEnabled<T>(object) : nullptr;
}

// Finds a disabled canvas too, since callers must tell it from no canvas at all: a disabled one
// hides its subtree.
Ref<Canvas> CanvasOf(const SceneObject& object) {
  return (object.Marks() & mark::Canvas) != 0 ? object.Get<Canvas>() : nullptr;
}

// Goes on below a canvas it has found, so the list is flat and an outer canvas comes before those
// inside it.
void FindCanvasesApart(const SceneObject& parent, std::vector<Drawable*>& found) {
  for (int index = 0; index < parent.ChildCount(); ++index) {
    const SceneObject& child = parent.Child(index);
    if (!child.HoldsBelow(mark::Canvas) || !child.ActiveSelf()) continue;
    const Ref<Canvas> canvas = CanvasOf(child);
    if (canvas && !canvas->Enabled()) continue;
    if (canvas && canvas->OverrideSorting) found.push_back(canvas);
    FindCanvasesApart(child, found);
  }
}

float GroupAlphaOf(const SceneObject& object) {
  const CanvasGroup* group = Marked<CanvasGroup>(object, mark::CanvasGroup);
  return group ? group->Alpha() : 1;
}

// `squeeze` shrinks a pressed button in the picture only, so that it never fights a tween.
void PaintGraphics(DrawList& list, const SceneObject& object, const Affine& squeeze) {
  if ((object.Marks() & mark::Drawable) == 0) return;
  for (int index = 0; index < object.ComponentCount(); ++index) {
    Drawable* drawable = object.ComponentAt(index).AsDrawable();
    // A drawable that draws its children is the canvas whose walk this is, or one nested in it;
    // drawing it here would start the walk again without end.
    if (!drawable || !drawable->Enabled() || drawable->DrawsChildren()) continue;
    list.SetTransform(squeeze * object.ToWorld(), object.WorldPosition().Z);
    list.SetMaterial(drawable->Material);
    drawable->Draw(list);
  }
}

void PaintTree(DrawList& list, const SceneObject& object, Affine squeeze);

void PaintChildren(DrawList& list, const SceneObject& object, const Affine& squeeze) {
  const bool clips = Marked<RectClip>(object, mark::RectClip) != nullptr;
  if (clips) {
    // The object's own graphics are painted before this, so the clip holds only its children.
    list.SetTransform(squeeze * object.ToWorld(), object.WorldPosition().Z);
    list.PushClip(object.LocalRect());
  }
  for (int index = 0; index < object.ChildCount(); ++index) {
    const SceneObject& child = object.Child(index);
    if (!child.HoldsBelow(mark::Drawable) || !child.ActiveSelf()) continue;
    const Ref<Canvas> nested = CanvasOf(child);
    // One that overrides sorting is drawn from the list of `SortedApart`; painting it here as well
    // would show it twice.
    if (!nested || (nested->Enabled() && !nested->OverrideSorting)) PaintTree(list, child, squeeze);
  }
  if (clips) list.PopClip();
}

void PaintTree(DrawList& list, const SceneObject& object, Affine squeeze) {
  // Fades multiply on the way down: a group at 0.5 inside another at 0.5 paints at 0.25. At zero
  // the walk leaves before it has changed the list.
  const float alpha = list.Alpha * GroupAlphaOf(object);
  if (alpha <= 0) return;
  const float outerAlpha = std::exchange(list.Alpha, alpha);
  if (const Button* button = Marked<Button>(object, mark::Button); button && button->Pressed()) {
    const float scale = button->PressedScale;
    // Scales about the button's centre, which must stay where it is: with a centre at 500 and a
    // scale of 0.94, the shift is 30, and 30 + 0.94 * 500 is 500 again.
    squeeze = squeeze * Affine::From(object.WorldRect().Centre() * (1 - scale), 0, {scale, scale});
  }
  const Mask* mask = Marked<Mask>(object, mark::Mask);
  // A mask with no enabled image has no shape, so the children are then painted unmasked.
  Image* shape = mask ? FirstEnabled<Image>(object) : nullptr;
  if (!shape || mask->ShowImage) PaintGraphics(list, object, squeeze);
  if (shape) list.PushMask(*shape);
  PaintChildren(list, object, squeeze);
  if (shape) list.PopMask(*shape);
  list.Alpha = outerAlpha;
}

}  // namespace

void Canvas::Fields(Archive& archive) {
  archive("Mode", Mode);
  archive("OverrideSorting", OverrideSorting);
  archive("SortingLayer", SortingLayer);
  archive("SortingOrder", SortingOrder);
}

float Canvas::ScaleFactor() {
  // The smaller ratio wins, so the whole reference area fits: a screen of 2160 by 2880 gives
  // min(2, 1.5) = 1.5, and a canvas of 1440 by 1920 units.
  return std::min(Screen::Width() / ReferenceSize.X, Screen::Height() / ReferenceSize.Y);
}

Ref<Canvas> Canvas::RootOf(const SceneObject& object) {
  Ref<Canvas> root;
  for (const SceneObject* at = &object; at; at = at->Parent()) {
    // Each canvas found further up replaces the last, so the outermost remains.
    if (Ref<Canvas> canvas = CanvasOf(*at)) root = canvas;
  }
  return root;
}

// Whether `RootOf` its object is this one; a nested canvas finds out at the first canvas above it.
bool Canvas::IsRoot() const {
  for (Ref<SceneObject> above = Object().Parent(); above; above = above->Parent()) {
    if (CanvasOf(*above)) return false;
  }
  return Object().Get<Canvas>().Pointer() == this;
}

void Canvas::FitToScreen() {
  const float scale = ScaleFactor();
  // Written as a negation so that a scale that is not a number also stops here, before the
  // division.
  if (Mode != CanvasMode::Screen || !(scale > 0)) return;
  SceneObject& object = Object();
  const Vec2 size = Screen::Size() / scale;
  // The position is that of the pivot: at 0.5, 0.5 on a screen of 1080 by 1920 it is 540, 960,
  // which puts the lower left corner at zero.
  const Vec3 position = Screen::Size() * object.Pivot();
  // Every canvas asks each frame, so the walk up for a canvas above waits until there is something to set.
  if (object.Size() == size && object.Position() == position && object.Scale() == Vec3::All(scale)) return;
  if (!IsRoot()) return;
  object.SetSize(size);
  object.SetPosition(position);
  object.SetScale(Vec3::All(scale));
}

void Canvas::Draw(DrawList& list) {
  list.InWorldUnits = false;
  // `PaintTree` counts groups only from this object down, so the fade of those above has to be
  // brought in first.
  for (Ref<SceneObject> above = Object().Parent(); above; above = above->Parent())
    list.Alpha *= GroupAlphaOf(*above);
  PaintTree(list, Object(), {});
}

std::vector<Drawable*> Canvas::SortedApart() const {
  std::vector<Drawable*> found;
  if (Enabled()) FindCanvasesApart(Object(), found);
  return found;
}

Projection ViewOf(const SceneObject& object) {
  if (const Ref<Canvas> root = Canvas::RootOf(object); root && root->Mode == CanvasMode::Screen) return {};
  const Ref<Camera> camera = Camera::Filming(object);
  return camera ? camera->View() : Projection{.PixelsPerUnit = 0};
}

Affine LocalToScreen(const SceneObject& object, const Projection& view) {
  const float depth = object.WorldPosition().Z;
  const float scale = view.ScaleAt(depth);
  // Takes the object to the world, then scales and shifts by the view at the depth of its pivot.
  // With 100 pixels to the unit and the world's origin at 540, a world X of 2 lands at 740.
  return Affine::From(view.ToScreen({0, 0, depth}), 0, {scale, scale}) * object.ToWorld();
}

Vec2 ScreenToLocal(const SceneObject& object, Vec2 screenPoint) {
  return LocalToScreen(object, ViewOf(object)).Inverse().Point(screenPoint);
}

}  // namespace engine
