#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/Drawable.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonTrack.h"

namespace engine {

// A cut-out character, in the world or on a canvas, with the rig's origin at the object's place. It has one
// track and needs no setting up. Everything works, and its time runs on, while the object is inactive.
//
// In data: "Data", "Skin", "TimeScale", "UnscaledTime", and an "Animation" to start with ("Loop": true).
class Skeleton : public Drawable {
 public:
  float TimeScale = 1;
  bool UnscaledTime = false;
  // Raised with the name of each event that an animation passes.
  Event<std::string> OnEvent;
  // Raised with an animation's name at its end, or at the end of each of its loops.
  Event<std::string> OnComplete;

  void Fields(Archive& archive) override;
  void Check(std::vector<std::string>& problems) override;
  void Draw(DrawList& list) override;

  const SkeletonData& Data() const { return _data; }
  // Clears the track. The skin stays if the new rig has one of that name; otherwise its first is worn.
  void SetData(SkeletonData data);

  // Plays at once and drops the queue. `onComplete` runs at each completed loop, and never once something
  // else has been set. An unknown name is logged and changes nothing.
  void SetAnimation(const std::string& name, bool loop = false, Callback<> onComplete = {});
  // Plays when the animation before it ends or completes its loop; at once if nothing is playing.
  void QueueAnimation(const std::string& name, bool loop = false, Callback<> onComplete = {});
  // Back to the rest pose.
  void ClearAnimation();
  bool HasAnimation(const std::string& name) const { return TheRig().Animations.Contains(name); }
  // The animation that plays or holds its last pose; empty at rest.
  std::string CurrentAnimation() const { return _track.Current() ? _track.Current()->Name : ""; }
  bool Playing() const { return _track.Playing(); }

  // False, with a warning and no change, for a skin that the rig lacks.
  bool SetSkin(const std::string& name);
  // Empty for a rig without skins.
  std::string Skin() const;

  bool HasBone(const std::string& name) const { return TheRig().FindBone(name) >= 0; }
  // A bone's joint and axes as posed now, in the object's local space.
  std::optional<Affine> BonePlace(const std::string& name);

 private:
  friend class SkeletonSystem;

  void OnCreate() override;
  void Advance();
  void PlayOnce(const std::string& name) { SetAnimation(name); }
  void PlayLooping(const std::string& name) { SetAnimation(name, true); }
  const Rig& TheRig() const;
  std::optional<SkeletonTrack::Entry> Prepare(const std::string& name, bool loop, Callback<> onComplete);
  void Pose();
  void Dress();

  SkeletonData _data;
  std::string _skin;
  std::string _firstAnimation;
  bool _loopFirst = true;

  mutable std::shared_ptr<const Rig> _rig;
  SkeletonTrack _track;
  bool _ticking = false;
  RigPose _pose;
  std::vector<PlacedBone> _placed;
  // One for each bone; empty until it is next drawn.
  std::vector<Sprite> _sprites;
};

}  // namespace engine
