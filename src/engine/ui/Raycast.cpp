/*
 * Finds what lies under a screen point, and lists what a tap can reach. It asks the same hit maps
 * and the same nearest-handler search as the pointer events do, so its answers match what a real
 * tap would hit. To list a target, it tries points within each region until one leads back to the
 * region's object.
 */
#include "engine/ui/Raycast.h"

#include <algorithm>
#include <optional>

#include "engine/ui/EnabledComponents.h"
#include "engine/ui/HitMap.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
namespace {

// Tries a grid of points over the bounds, from the middle outwards.
template <class Test>
std::optional<Vec2> FindPointIn(const Rect& bounds, Test passes) {
  // At most 49 points, with x changing fastest: in bounds from 0 to 100 on both axes the first are
  // (50, 50), (35, 50) and (65, 50).
  constexpr float Fractions[] = {0.5f, 0.35f, 0.65f, 0.2f, 0.8f, 0.06f, 0.94f};
  for (const float y : Fractions) {
    for (const float x : Fractions) {
      if (passes(bounds.At({x, y}))) return bounds.At({x, y});
    }
  }
  return std::nullopt;
}

bool TakesTaps(const SceneObject& object) {
  bool wanted = false;
  // One willing handler is enough; with no enabled handler the answer is no.
  ForEachEnabled<PointerHandler>(object,
                                 [&](const PointerHandler& handler) { wanted |= handler.WantsTaps(); });
  return wanted;
}

}  // namespace

std::vector<Ref<SceneObject>> RaycastUi(Vec2 screenPoint) {
  const HitMap map = HitMap::OfInterface();
  std::vector<Ref<SceneObject>> hits;
  for (const HitMap::Region& region : map.Regions()) {
    if (region.Contains(screenPoint)) hits.push_back(region.Object);
  }
  return hits;
}

Ref<SceneObject> RaycastWorld(Vec2 screenPoint) { return HitMap::OfWorld().Frontmost(screenPoint); }

std::vector<ReachableTarget> ReachableTargets() {
  const HitMap ui = HitMap::OfInterface();
  const HitMap world = HitMap::OfWorld();
  const auto hearerAt = [&](Vec2 point) {
    return NearestWith<PointerHandler>(ui.Frontmost(point)).Pointer();
  };
  std::vector<ReachableTarget> targets;
  const auto listed = [&](const SceneObject* object) {
    return std::ranges::any_of(targets,
                               [&](const auto& target) { return target.Object.Pointer() == object; });
  };

  for (const HitMap::Region& region : ui.Regions()) {
    SceneObject* object = NearestWith<PointerHandler>(region.Object);
    // Several graphics can lead to the same object, which is listed once. When one region yields
    // no point, a later region of that object may still do so.
    if (!object || listed(object) || !TakesTaps(*object)) continue;
    const auto point = FindPointIn(region.Bounds, [&](Vec2 at) { return hearerAt(at) == object; });
    if (point) targets.push_back({object, *point});
  }
  for (const HitMap::Region& region : world.Regions()) {
    SceneObject* object = region.Object;
    if (listed(object)) continue;
    const auto hits = [&](Vec2 at) { return world.Frontmost(at).Pointer() == object; };
    // Prefers a point with no interface above it. Failing that, interface without a pointer
    // handler is accepted: a collider wholly under such a dimmer is listed as covered.
    const auto open = FindPointIn(region.Bounds, [&](Vec2 at) { return hits(at) && !ui.Frontmost(at); });
    const auto point =
        open ? open : FindPointIn(region.Bounds, [&](Vec2 at) { return hits(at) && !hearerAt(at); });
    if (point) targets.push_back({object, *point, true, !open});
  }
  return targets;
}

}  // namespace engine
