/*
 * Reads rigs through a cache shared by the whole program, so that skeletons with the same key
 * share one immutable Rig. Check loads through the same cache and turns a ReadError into a
 * reported problem.
 */
#include "engine/skeleton/SkeletonData.h"

#include <map>

#include "engine/assets/Assets.h"
#include "engine/base/Static.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/RigFile.h"

namespace engine {

bool SkeletonData::Exists(const std::string& key) { return Assets::Exists(RigPath(key)); }

std::shared_ptr<const Rig> SkeletonData::Load() const {
  static Static<std::map<std::string, std::shared_ptr<const Rig>>> rigs;
  // A reference to the cache slot. If ReadRig throws, the slot stays null and the next Load tries
  // the file again.
  auto& rig = (*rigs)[_key];
  if (!rig) rig = std::make_shared<Rig>(_key.empty() ? Rig() : ReadRig(_key));
  return rig;
}

void SkeletonData::Check(std::vector<std::string>& problems) const {
  const auto checkSprite = [&](const std::string& name) {
    // An empty name means a bone without a picture, which is allowed.
    if (name.empty() || Sprite::Exists(name)) return;
    problems.push_back(RigPath(_key) + ": there is no sprite \"" + name + "\"");
  };
  try {
    const auto rig = Load();
    for (const RigBone& bone : rig->Bones) checkSprite(bone.SpriteName);
    for (const auto& [name, skin] : rig->Skins) {
      for (const auto& [bone, sprite] : skin) checkSprite(sprite);
    }
  } catch (const ReadError& error) {
    problems.emplace_back(error.what());
  }
}

}  // namespace engine
