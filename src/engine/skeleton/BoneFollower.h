#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {

class Skeleton;

// Keeps its object on a bone of a skeleton, wherever the two are in the tree. Without a skeleton, or with a
// rig that lacks the bone, the object is left alone.
class BoneFollower : public Component {
 public:
  Ref<engine::Skeleton> Skeleton;
  std::string Bone;
  bool FollowRotation = true;
  // Makes the object's own scale that of the bone within its rig.
  bool FollowScale = true;

  void Fields(Archive& archive) override;
  void Check(std::vector<std::string>& problems) override;

  // Moves onto the bone now, also while inactive. Otherwise that happens late in every frame.
  void Follow();

 private:
  void OnEnable() override { Follow(); }
  void OnLateUpdate() override { Follow(); }
};

}  // namespace engine
