/*
 * Copies a bone's place, and if wanted its rotation and scale, to the object each time `Follow`
 * runs.
 */
#include "engine/skeleton/BoneFollower.h"

#include "engine/skeleton/Skeleton.h"

namespace engine {

void BoneFollower::Fields(Archive& archive) {
  archive("Skeleton", Skeleton);
  archive("Bone", Bone);
  archive("FollowRotation", FollowRotation);
  archive("FollowScale", FollowScale);
}

void BoneFollower::Check(std::vector<std::string>& problems) {
  if (Bone.empty()) {
    problems.emplace_back("A bone follower names no bone");
  } else if (Skeleton && Skeleton->Data() && !Skeleton->HasBone(Bone)) {
    problems.push_back("The skeleton " + Skeleton->Data().Name() + " has no bone \"" + Bone + "\"");
  }
}

void BoneFollower::Follow() {
  const auto place = Skeleton ? Skeleton->BonePlace(Bone) : std::nullopt;
  if (!place) return;
  const Affine inWorld = Skeleton->Object().ToWorld() * *place;
  // A bone has no depth, so the object keeps its own Z.
  Object().SetWorldPosition({inWorld.Origin, Object().WorldPosition().Z});
  if (FollowRotation && inWorld.Invertible()) {
    // An upright axis turned by an angle is (-sin, cos), so an `Up` of (-1, 0) gives 90 degrees.
    // Using `Up` keeps a left-right mirroring from counting as a half turn.
    Object().SetWorldRotation(ToDegrees(std::atan2(-inWorld.Up.X, inWorld.Up.Y)));
  }
  if (FollowScale) Object().SetScale({place->Right.Length(), place->Up.Length(), 1});
}

}  // namespace engine
