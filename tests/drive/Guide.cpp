/*
 * Finds where the tutorial wants the next tap: on a reachable `Continue`, or else at the fingertip
 * of the pointing hand, and nowhere if there is no hand or something covers that point.
 */
#include "drive/Guide.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/Raycast.h"
#include "tutorials/stages/TutorialStage.h"

namespace drive {

std::optional<engine::Vec2> GuidedTap() {
  if (const std::optional<Target> anywhere = Finger::Find("Continue")) return anywhere->Point;
  const auto hand = engine::Scenes::Find("TutorialPointer");
  if (!hand) return std::nullopt;
  const engine::Vec2 fingertip = hand->WorldPosition().XY();
  const auto hits = engine::RaycastUi(fingertip);
  // A front hit that belongs to a tutorial stage does not count as cover.
  const bool covered = !hits.empty() && !hits.front()->GetInParents<moonmill::TutorialStage>();
  return covered ? std::nullopt : std::optional(fingertip);
}

}  // namespace drive
