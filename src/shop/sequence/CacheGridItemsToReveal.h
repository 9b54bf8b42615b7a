#pragma once

#include "shop/sequence/BaseRevealGridItem.h"
#include "shop/sequence/RevealPanel.h"

namespace moonmill {

// Makes one grid item for each entry of the panel, for the steps after it to show. They are kept for later
// runs.
class CacheGridItemsToReveal : public BaseSequentialModularBehavior {
 public:
  // Holds the grid items out of sight.
  engine::Ref<engine::SceneObject> DefaultContainer;
  // An entry of the panel's pool.
  std::string GridItemObjectName;
  engine::Ref<moonmill::RevealPanel> RevealPanel;

  void Fields(engine::Archive& archive) override;

  bool Initialize() override;
  std::vector<engine::Ref<BaseRevealGridItem>> GetRevealGridItems() const { return _revealGridItems; }

 private:
  void Begin() override;
  void Execution() override { EndExecution(); }
  void End() override {}

  engine::Ref<BaseRevealGridItem> MakeGridItem() const;

  engine::OrderedMap<std::string, engine::Ref<BaseRevealGridItem>> _cachedGridItems;
  std::vector<engine::Ref<BaseRevealGridItem>> _revealGridItems;
};

}  // namespace moonmill
