#include <cmath>

#include "drive/audit/Audit.h"
#include "engine/input/InputState.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Engine.h"
#include "engine/ui/EnabledComponents.h"
#include "engine/ui/HitMap.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Raycast.h"

namespace drive {
namespace {

using engine::Rect;

constexpr float LeastTargetUnits = 96;
constexpr float Slack = 1.5f;

Rect Joined(std::optional<Rect> rect, const Rect& more) {
  return rect ? rect->Including(more.Min).Including(more.Max) : more;
}

// Where a target takes taps: as it was made, for a half-scrolled button is as large as ever, or within the
// clips.
struct Area {
  Rect Made, Shown;
};

std::optional<Area> AreaOf(const engine::ReachableTarget& target, const engine::HitMap& ui,
                           const engine::HitMap& world) {
  std::optional<Rect> made, shown;
  const engine::HitMap& map = target.InWorld ? world : ui;
  for (const engine::HitMap::Region& region : map.Regions()) {
    const engine::SceneObject* hearer =
        target.InWorld ? region.Object.Pointer()
                       : engine::NearestWith<engine::PointerHandler>(region.Object).Pointer();
    if (hearer != target.Object.Pointer()) continue;
    // A collider's region maps the screen to the world, and the interface's to the graphic's rectangle.
    const engine::Affine toScreen = region.FromScreen.Inverse();
    made = Joined(made, toScreen.Bounds(region.Shape ? region.Shape->WorldBounds() : region.Area));
    shown = Joined(shown, region.Bounds);
  }
  if (!made) return std::nullopt;
  return Area{*made, *shown};
}

// The latest painting of the target or of anything below it; world things go down before the interface.
int PaintedAt(const engine::ReachableTarget& target, const std::vector<Sighting>& seen) {
  int order = 0;
  if (target.InWorld) return order;
  for (const Sighting& sighting : seen) {
    if (sighting.Object && sighting.Object->IsWithin(*target.Object)) order = std::max(order, sighting.Order);
  }
  return order;
}

// A dimming sends what lies under it into the background, and what it dims is the screen that its own dialog
// or lesson stands above. What holds the input alone, such as the store's sheet, is all that a finger can
// reach.
std::optional<std::string> AgainstDimming(const engine::ReachableTarget& target,
                                          const std::vector<Sighting>& seen) {
  if (engine::SystemOf<engine::InputState>().Claimant() || ForDevelopers(target.Object)) return std::nullopt;
  const int painted = PaintedAt(target, seen);
  for (const Sighting& dimming : seen) {
    if (!IsDimming(dimming) || !dimming.Box.Contains(target.Point)) continue;
    if (dimming.Order > painted) return "can be tapped under the dimming " + dimming.Object->Path();
    if (const engine::Ref<engine::SceneObject> owner = dimming.Object->Parent();
        owner && !target.Object->IsWithin(*owner))
      return "lies above the dimming " + dimming.Object->Path() + ", outside the dialog that it shows";
  }
  return std::nullopt;
}

bool Inside(const Rect& outer, const Rect& inner) {
  return inner.Min.X >= outer.Min.X - Slack && inner.Min.Y >= outer.Min.Y - Slack &&
         inner.Max.X <= outer.Max.X + Slack && inner.Max.Y <= outer.Max.Y + Slack;
}

std::string Size(const Rect& rect) {
  return std::to_string(std::lround(InUnits(rect.Width()))) + "x" +
         std::to_string(std::lround(InUnits(rect.Height())));
}

}  // namespace

std::vector<Finding> AuditTouches(const std::vector<Sighting>& seen) {
  const engine::HitMap ui = engine::HitMap::OfInterface();
  const engine::HitMap world = engine::HitMap::OfWorld();
  const Rect screen{{}, engine::Screen::Size()};
  const Rect safe = engine::Screen::SafeArea();
  std::vector<Finding> findings;
  for (const engine::ReachableTarget& target : engine::ReachableTargets()) {
    if (target.InWorld && !WantsTaps(*target.Object)) continue;
    const std::string path = target.Object->Path();
    const std::optional<Area> area = AreaOf(target, ui, world);
    if (area && InUnits(std::min(area->Made.Width(), area->Made.Height())) < LeastTargetUnits - 0.5f)
      findings.push_back({path, "tap target " + Size(area->Made) + " units, under 96"});
    // The world scrolls under a notch as it does under the screen's edge. A backdrop that takes a tap
    // anywhere, as "tap to continue" does, may well reach under it.
    const bool backdrop = area && (area->Made.Width() >= screen.Width() - Slack ||
                                   area->Made.Height() >= screen.Height() - Slack);
    const bool unsafe = !target.InWorld && area && !backdrop && !Inside(safe, area->Shown);
    if (unsafe && !ForDevelopers(target.Object)) findings.push_back({path, "reaches outside the safe area"});
    if (std::optional<std::string> rule = AgainstDimming(target, seen)) findings.push_back({path, *rule});
  }
  return findings;
}

}  // namespace drive
