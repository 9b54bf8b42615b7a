#pragma once

#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/skeleton/KeyCurve.h"

namespace engine {

// How a bone is moved, turned and scaled about its joint, and faded.
struct BonePose {
  Vec2 Move;
  float Turn = 0;
  Vec2 Scale{1, 1};
  float Alpha = 1;
};

// One entry for each bone of a rig.
using RigPose = std::vector<BonePose>;

struct RigBone {
  std::string Name;
  int Parent = -1;
  Vec2 Joint;
  BonePose Rest;
  // Empty for a bone that shows nothing.
  std::string SpriteName;
  // Where the sprite's pivot sits, and which way it faces, before any posing.
  Affine SpritePlace;
};

// A bone as posed, parents included: it maps the rig as drawn to the rig as it stands now.
struct PlacedBone {
  Affine Transform;
  float Alpha = 1;
};

struct RigAnimation {
  enum class Channel { Move, Turn, Scale, Alpha };
  struct Curve {
    int Bone = 0;
    Channel Drives = Channel::Move;
    KeyCurve Keys;
  };
  struct Cue {
    float Time = 0;
    std::string Name;
  };

  void Apply(float time, RigPose& pose) const;

  std::string Name;
  float Duration = 0;
  // The seconds that it takes to cross over from the pose before.
  float Blend = 0;
  std::vector<Curve> Curves;
  // In order of time.
  std::vector<Cue> Events;
};

// What all skeletons of one kind share. Lengths are design pixels; docs/skeletons.md has the file format.
struct Rig {
  // From bone name to sprite name.
  using Skin = OrderedMap<std::string, std::string>;

  // -1 when there is none.
  int FindBone(std::string_view name) const;
  void Rest(RigPose& pose) const;
  void Place(const RigPose& pose, std::vector<PlacedBone>& placed) const;

  // In drawing order.
  std::vector<RigBone> Bones;
  // Every bone's index, each after its parent's.
  std::vector<int> ParentsFirst;
  OrderedMap<std::string, Skin> Skins;
  OrderedMap<std::string, RigAnimation> Animations;
};

}  // namespace engine
