#pragma once

#include "core/pools/ObjectPool.h"
#include "core/startup/Singleton.h"
#include "core/widgets/InfoBubbleDialog.h"

namespace moonmill {

// Shows self-hiding hints from a pool, at most one for each id.
class InfoBubbleManager : public Singleton<InfoBubbleManager> {
 public:
  engine::Ref<ObjectPool> Pool;

  void Fields(engine::Archive& archive) override { archive("Pool", Pool); }

  // Empty when a bubble with that id is showing, or the pool has no such asset.
  engine::Ref<engine::SceneObject> TriggerInfoBubble(const std::string& assetName, const std::string& id,
                                                     engine::Ref<engine::SceneObject> parent,
                                                     std::string_view text, float offsetX = 0,
                                                     float offsetY = 0);
  void ForceHideInfoBubble(const std::string& id, bool withAnimation);
  void RemoveFromShowing(const InfoBubbleModel& bubble);

 private:
  std::optional<InfoBubbleModel> FindShowing(const std::string& id);

  std::vector<InfoBubbleModel> _showing;
};

}  // namespace moonmill
