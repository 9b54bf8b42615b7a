/*
 * Turns an animation's curves into a pose, and a pose into placed bones. `Rest` comes first, since
 * it gives the pose its entry for each bone and `Apply` overwrites only the channels that have
 * curves.
 */
#include "engine/skeleton/Rig.h"

namespace engine {

void RigAnimation::Apply(float time, RigPose& pose) const {
  for (const Curve& curve : Curves) {
    const Vec2 numbers = curve.Keys.At(time);
    BonePose& bone = pose[curve.Bone];
    switch (curve.Drives) {
      case Channel::Move:
        bone.Move = numbers;
        break;
      case Channel::Turn:
        bone.Turn = numbers.X;
        break;
      case Channel::Scale:
        bone.Scale = numbers;
        break;
      case Channel::Alpha:
        bone.Alpha = Clamp01(numbers.X);
        break;
    }
  }
}

int Rig::FindBone(std::string_view name) const {
  const auto found = std::ranges::find(Bones, name, &RigBone::Name);
  return found == Bones.end() ? -1 : static_cast<int>(found - Bones.begin());
}

void Rig::Rest(RigPose& pose) const {
  pose.clear();
  for (const RigBone& bone : Bones) pose.push_back(bone.Rest);
}

void Rig::Place(const RigPose& pose, std::vector<PlacedBone>& placed) const {
  placed.resize(Bones.size());
  // A parent is placed before its children, which read its result from `placed`.
  for (const int index : ParentsFirst) {
    const RigBone& bone = Bones[index];
    const BonePose& own = pose[index];
    Affine aboutJoint = Affine::From(bone.Joint + own.Move, own.Turn, own.Scale);
    // Keeps the joint fixed under turn and scale: with a joint at (10, 0) and scale 2, the origin
    // moves to -10, and the joint lands on -10 + 20 = 10 again.
    aboutJoint.Origin -= aboutJoint.Direction(bone.Joint);
    const PlacedBone parent = bone.Parent < 0 ? PlacedBone{} : placed[bone.Parent];
    placed[index] = {parent.Transform * aboutJoint, parent.Alpha * own.Alpha};
  }
}

}  // namespace engine
