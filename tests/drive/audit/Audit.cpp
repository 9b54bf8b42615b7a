/*
 * Joins the text, touch and floor audits into one list and holds the judgements that they share.
 * AuditScreen looks at the screen once and hands the same sightings to all three, so their
 * painting orders can be compared.
 */
#include "drive/audit/Audit.h"

#include "core/widgets/FloatingText.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EnabledComponents.h"
#include "engine/ui/PointerHandlers.h"
#include "factory/effects/GlimmetFloatingText.h"
#include "shell/developer/CheatsManager.h"

namespace drive {

// With a scale factor of 0.5, 48 pixels are 96 units.
float InUnits(float pixels) { return pixels / engine::Canvas::ScaleFactor(); }

bool ForDevelopers(const engine::Ref<engine::SceneObject>& object) {
  return engine::NearestWith<moonmill::CheatsManager>(object) != nullptr;
}

// One enabled handler that wants taps is enough; with none the answer is false.
bool WantsTaps(const engine::SceneObject& object) {
  bool wanted = false;
  engine::ForEachEnabled<engine::ColliderPointerHandler>(
      object, [&](const engine::ColliderPointerHandler& handler) { wanted |= handler.WantsTaps(); });
  return wanted;
}

bool Floats(const Sighting& seen) {
  return engine::NearestWith<moonmill::FloatingText>(seen.Object) ||
         engine::NearestWith<moonmill::GlimmetFloatingText>(seen.Object);
}

// Judged by the picture, for the dimming of a dialog and that of a lesson are made differently.
bool IsDimming(const Sighting& seen) {
  const engine::Vec2 screen = engine::Screen::Size();
  const engine::Rect shown = seen.Box.Intersection(seen.Clip).Intersection({{}, screen});
  // Only the visible part counts: on a 1080 by 1920 screen, 1080 by 1700 covers enough, 1080 by
  // 1600 does not.
  const bool covers = shown.Width() * shown.Height() >= 0.85f * screen.X * screen.Y;
  const engine::Color& color = seen.Color;
  // The alpha here already includes that of the groups above. From 0.9 up, a dark picture counts
  // as a cover and not as a veil.
  return !seen.IsText && covers && color.A >= 0.25f && color.A < 0.9f &&
         std::max({color.R, color.G, color.B}) < 0.35f;
}

std::vector<Finding> AuditScreen() {
  const std::vector<Sighting> seen = LookAtScreen();
  std::vector<Finding> findings = AuditTexts(seen);
  for (Finding& finding : AuditTouches(seen)) findings.push_back(std::move(finding));
  for (Finding& finding : AuditFloor(seen)) findings.push_back(std::move(finding));
  return findings;
}

}  // namespace drive
