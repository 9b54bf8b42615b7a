/*
 * Takes a picture of the screen areas that accept touches, for the interface or for colliders, and
 * finds the one in front at a point. Both makers add their regions from back to front. `Finish`
 * must come last: it drops regions that cannot be touched and turns the order round, so that the
 * first match is the frontmost.
 */
#include "engine/ui/HitMap.h"

#include <algorithm>
#include <map>

#include "engine/input/InputState.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Clipping.h"
#include "engine/ui/EnabledComponents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
namespace {

// Asks for each key once.
template <class Item, class KeyOf>
void SortKeepingTies(std::vector<Item>& items, KeyOf keyOf) {
  // A multimap keeps equal keys in the order they were added, so canvases that tie stay in tree
  // order.
  std::multimap<decltype(keyOf(items[0])), Item> sorted;
  for (const Item& item : items) sorted.emplace(keyOf(item), item);
  items.clear();
  for (const auto& [key, item] : sorted) items.push_back(item);
}

// The canvases that are drawn as a whole, in tree order.
void FindDrawnCanvases(const SceneObject& object, std::vector<Drawable*>& found) {
  for (int index = 0; index < object.ChildCount(); ++index) {
    const SceneObject& child = object.Child(index);
    if (!child.ActiveSelf()) continue;
    if (const Ref<Canvas> canvas = child.Get<Canvas>(); !canvas) {
      FindDrawnCanvases(child, found);
    } else if (canvas->Enabled()) {
      found.push_back(canvas);
      // The search does not go below a canvas itself; those nested in it that sort apart come from
      // the canvas.
      for (Drawable* apart : canvas->SortedApart()) found.push_back(apart);
    }
  }
}

// The depth of the object's camera; nothing when the object is not seen.
std::optional<int> SeenAtDepth(const SceneObject& object) {
  const Ref<Camera> own = Camera::Filming(object);
  if (!own) return std::nullopt;
  const auto hides = [&](const Ref<Camera>& other) {
    // A camera of greater depth with an opaque background counts as covering this one's picture.
    return other->Depth > own->Depth && other->Background.A >= 1;
  };
  return std::ranges::any_of(Camera::All(), hides) ? std::nullopt : std::optional(own->Depth);
}

bool LetsTouchesThrough(const SceneObject& object) {
  const CanvasGroup* group = FirstEnabled<CanvasGroup>(object);
  return group && !group->BlocksRaycasts;
}

// Asks all the way up, because `AddGraphics` starts at the canvas and would miss a group above it.
bool WithinGroupThatLetsThrough(const SceneObject& object) {
  return LetsTouchesThrough(object) || (object.Parent() && WithinGroupThatLetsThrough(*object.Parent()));
}

}  // namespace

bool HitMap::Region::Contains(Vec2 screenPoint) const {
  // The bounds carry the clipping, which the exact test below knows nothing of. That test is still
  // needed, as the bounds of a turned rectangle are larger than the rectangle.
  if (!Bounds.Contains(screenPoint)) return false;
  const Vec2 point = FromScreen.Point(screenPoint);
  return Shape ? Shape->Contains(point) : Area.Contains(point);
}

HitMap HitMap::OfInterface() {
  std::vector<Drawable*> canvases;
  FindDrawnCanvases(Scenes::Top(), canvases);
  std::erase_if(canvases, [](const Drawable* canvas) {
    return WithinGroupThatLetsThrough(canvas->Object()) ||
           !(canvas->IsOverlay() || SeenAtDepth(canvas->Object()));
  });
  SortKeepingTies(canvases, [](const Drawable* canvas) {
    const bool overlay = canvas->IsOverlay();
    // Smaller keys lie further back. Overlays come after every camera depth; among the others with
    // equal layer and order, a canvas at Z 5 has the key -5 and goes behind one at Z 2.
    return std::tuple(overlay ? INT32_MAX : SeenAtDepth(canvas->Object()).value_or(0), canvas->SortingLayer,
                      canvas->SortingOrder, overlay ? 0 : -canvas->Object().WorldPosition().Z);
  });

  HitMap map;
  for (const Drawable* canvas : canvases)
    map.AddGraphics(canvas->Object(), ViewOf(canvas->Object()), {{}, Screen::Size()});
  map.Finish();
  return map;
}

void HitMap::AddGraphics(SceneObject& object, const Projection& view, Rect clip) {
  if (LetsTouchesThrough(object)) return;
  const Affine toScreen = LocalToScreen(object, view);
  // Touches are tested through the inverse, which a scale of zero, for one, does not have.
  if (!toScreen.Invertible()) return;
  if (const Graphic* graphic = FirstEnabled<Graphic>(object); graphic && graphic->RaycastTarget) {
    const Vec2 padding{graphic->HitPadding, graphic->HitPadding};
    const Rect area{object.LocalRect().Min - padding, object.LocalRect().Max + padding};
    // Added before the children, so that they end up in front of it.
    _regions.push_back({object, toScreen.Bounds(area).Intersection(clip), toScreen.Inverse(), area});
  }
  if (FirstEnabled<RectClip>(object) || FirstEnabled<Mask>(object)) {
    // Narrowed only after the object's own region is made, so it holds the children alone. The
    // clip is an upright screen rectangle, and a turned object counts by its bounds.
    clip = clip.Intersection(toScreen.Bounds(object.LocalRect()));
  }
  for (int index = 0; index < object.ChildCount(); ++index) {
    SceneObject& child = object.Child(index);
    if (!child.ActiveSelf()) continue;
    const Ref<Canvas> nested = child.Get<Canvas>();
    // The same choice as in painting: canvases that sort apart have their own turn, and disabled
    // ones take no touches.
    if (!nested || (nested->Enabled() && !nested->OverrideSorting)) AddGraphics(child, view, clip);
  }
}

HitMap HitMap::OfWorld() {
  HitMap map;
  for (const Ref<Collider>& collider : Scenes::FindAll<Collider>()) {
    SceneObject& object = collider->Object();
    if (!collider->Enabled() || !FirstEnabled<ColliderPointerHandler>(object) || !SeenAtDepth(object))
      continue;
    // A collider is tested in world space, so the object's own transform is taken out again; what
    // remains maps the world to the screen at the object's depth.
    const Affine toScreen = LocalToScreen(object, ViewOf(object)) * object.ToWorld().Inverse();
    const Rect bounds = toScreen.Bounds(collider->WorldBounds()).Intersection({{}, Screen::Size()});
    map._regions.push_back(
        {.Object = object, .Bounds = bounds, .FromScreen = toScreen.Inverse(), .Shape = collider});
  }
  SortKeepingTies(map._regions, [](const Region& region) {
    return std::pair(SeenAtDepth(*region.Object), -region.Object->WorldPosition().Z);
  });
  map.Finish();
  return map;
}

void HitMap::Finish() {
  const Ref<ExclusiveInput> claimant = SystemOf<InputState>().Claimant();
  // While something claims the input, only objects within its own object keep their regions.
  // Regions clipped down to nothing go as well.
  std::erase_if(_regions, [&](const Region& region) {
    const bool shutOut = claimant && !region.Object->IsWithin(claimant->Object());
    return shutOut || !(region.Bounds.Width() > 0 && region.Bounds.Height() > 0);
  });
  std::ranges::reverse(_regions);
}

Ref<SceneObject> HitMap::Frontmost(Vec2 screenPoint) const {
  const auto found =
      std::ranges::find_if(_regions, [&](const Region& region) { return region.Contains(screenPoint); });
  return found == _regions.end() ? nullptr : found->Object;
}

}  // namespace engine
