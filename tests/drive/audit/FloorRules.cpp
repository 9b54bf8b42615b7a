#include <algorithm>
#include <map>
#include <set>

#include "drive/audit/Audit.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EnabledComponents.h"
#include "engine/ui/HitMap.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Raycast.h"

namespace drive {
namespace {

using engine::Rect;
using engine::SceneObject;

// Less than this many screen pixels of overlap either way is a touch of edges.
constexpr float Slack = 1.5f;

// A control or a label of the world: it moves as the world scrolls.
struct WorldThing {
  engine::Ref<SceneObject> Object;
  Rect Box;
  // Painted at; what lies in the world's colliders is painted before the interface.
  int Order = 0;
  // For a collider, whose shape need not fill its box.
  std::optional<engine::HitMap::Region> Shape;

  bool Contains(engine::Vec2 point) const { return Shape ? Shape->Contains(point) : Box.Contains(point); }
};

bool OnScreenCanvas(const SceneObject& object) {
  const engine::Ref<engine::Canvas> root = engine::Canvas::RootOf(object);
  return root && root->Mode == engine::CanvasMode::Screen;
}

// What the main camera films scrolls; another camera's world, as a map's, pans and zooms at the player's
// will.
bool Scrolls(const SceneObject& object) {
  const engine::Ref<engine::Camera> main = engine::Camera::Main();
  return main && engine::Camera::Filming(object) == main;
}

// The texts of the floor; its controls, each where it takes taps; and its colliders that take taps.
std::vector<WorldThing> WorldThings(const std::vector<Sighting>& seen, const engine::HitMap& ui) {
  const Rect screen{{}, engine::Screen::Size()};
  std::vector<WorldThing> things;
  for (const Sighting& sighting : seen) {
    if (!sighting.InWorld || !sighting.IsText || sighting.Text.empty() || sighting.Alpha <= 0.05f ||
        !sighting.Object || !Scrolls(*sighting.Object) || Floats(sighting))
      continue;
    const Rect box = sighting.Box.Intersection(sighting.Clip).Intersection(screen);
    if (box.Width() > 0 && box.Height() > 0) things.push_back({sighting.Object, box, sighting.Order});
  }
  std::map<const SceneObject*, size_t> controls;
  for (const engine::HitMap::Region& region : ui.Regions()) {
    const engine::Ref<SceneObject> hearer = engine::NearestWith<engine::PointerHandler>(region.Object);
    if (!hearer || OnScreenCanvas(*region.Object) || !Scrolls(*region.Object)) continue;
    if (const auto known = controls.find(hearer.Pointer()); known != controls.end()) {
      WorldThing& thing = things[known->second];
      thing.Box = thing.Box.Including(region.Bounds.Min).Including(region.Bounds.Max);
      continue;
    }
    // Painted where the first of its pictures is.
    int order = 0;
    for (const Sighting& sighting : seen) {
      if (sighting.Object && sighting.Object->IsWithin(*hearer)) {
        order = sighting.Order;
        break;
      }
    }
    controls[hearer.Pointer()] = things.size();
    things.push_back({hearer, region.Bounds, order});
  }
  const engine::HitMap world = engine::HitMap::OfWorld();
  for (const engine::HitMap::Region& region : world.Regions()) {
    if (region.Object && WantsTaps(*region.Object) && Scrolls(*region.Object))
      things.push_back({region.Object, region.Bounds, 0, region});
  }
  return things;
}

// The buttons of the screen's interface that a finger can reach, each with where it takes taps.
std::vector<std::pair<const SceneObject*, Rect>> FixedButtons(const engine::HitMap& ui) {
  std::set<const SceneObject*> reachable;
  for (const engine::ReachableTarget& target : engine::ReachableTargets()) {
    if (!target.InWorld && !ForDevelopers(target.Object) && OnScreenCanvas(*target.Object))
      reachable.insert(target.Object.Pointer());
  }
  std::vector<std::pair<const SceneObject*, Rect>> buttons;
  for (const engine::HitMap::Region& region : ui.Regions()) {
    const engine::Ref<SceneObject> hearer = engine::NearestWith<engine::PointerHandler>(region.Object);
    if (!hearer || !reachable.contains(hearer.Pointer())) continue;
    const auto known =
        std::ranges::find(buttons, hearer.Pointer(), &std::pair<const SceneObject*, Rect>::first);
    if (known == buttons.end()) {
      buttons.emplace_back(hearer.Pointer(), region.Bounds);
    } else {
      known->second = known->second.Including(region.Bounds.Min).Including(region.Bounds.Max);
    }
  }
  return buttons;
}

// A panel hides what lies under it, a dimming sends it into the background, and a picture over all the
// screen, as another screen's backdrop, takes its place.
bool Hides(const Sighting& picture) {
  if (picture.InWorld || !picture.Object || picture.IsText) return false;
  if (picture.Opaque || IsDimming(picture)) return true;
  const engine::Vec2 screen = engine::Screen::Size();
  const Rect shown = picture.Box.Intersection(picture.Clip).Intersection({{}, screen});
  return picture.Alpha >= 0.9f && shown.Width() * shown.Height() >= 0.85f * screen.X * screen.Y;
}

// Whether, somewhere that the two share, the button lies over the thing with nothing between them: a panel of
// the interface painted above the thing, and not part of the button, hides it already, as the bars at the top
// and the bottom do the floor that scrolls under them.
bool LiesOver(const std::vector<Sighting>& seen, const SceneObject& button, const WorldThing& thing,
              const Rect& meeting) {
  constexpr int Steps = 6;
  for (int i = 0; i <= Steps; ++i) {
    for (int j = 0; j <= Steps; ++j) {
      const engine::Vec2 point = meeting.At({static_cast<float>(i) / Steps, static_cast<float>(j) / Steps});
      if (!thing.Contains(point)) continue;
      const bool hidden = std::ranges::any_of(seen, [&](const Sighting& picture) {
        return picture.Order > thing.Order && Hides(picture) && !picture.Object->IsWithin(button) &&
               picture.Box.Intersection(picture.Clip).Contains(point);
      });
      if (!hidden) return true;
    }
  }
  return false;
}

}  // namespace

std::vector<Finding> AuditFloor(const std::vector<Sighting>& seen) {
  const engine::HitMap ui = engine::HitMap::OfInterface();
  const std::vector<WorldThing> things = WorldThings(seen, ui);
  const Rect screen{{}, engine::Screen::Size()};
  std::vector<Finding> findings;
  for (const auto& [button, area] : FixedButtons(ui)) {
    // A backdrop that takes a tap anywhere, as "tap to continue" does, means to lie over everything.
    if (area.Width() >= screen.Width() - Slack || area.Height() >= screen.Height() - Slack) continue;
    std::set<const SceneObject*> covered;
    for (const WorldThing& thing : things) {
      const Rect meeting = area.Intersection(thing.Box);
      if (meeting.Width() <= Slack || meeting.Height() <= Slack || covered.contains(thing.Object.Pointer()))
        continue;
      if (!LiesOver(seen, *button, thing, meeting)) continue;
      covered.insert(thing.Object.Pointer());
      findings.push_back({button->Path(), "lies over " + thing.Object->Path() + ", which scrolls under it"});
    }
  }
  return findings;
}

}  // namespace drive
