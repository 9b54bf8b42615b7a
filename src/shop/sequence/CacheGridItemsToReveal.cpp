/*
 * Turns the panel's entries into grid items that later steps fetch with `GetRevealGridItems`. The
 * work is done in `Initialize`, because the later steps read the list in their own `Initialize`,
 * before any step begins. `Begin` only gathers the items in the hidden container.
 */
#include "shop/sequence/CacheGridItemsToReveal.h"

#include "core/helpers/LogHelper.h"

namespace moonmill {

void CacheGridItemsToReveal::Fields(engine::Archive& archive) {
  archive("DefaultContainer", DefaultContainer);
  archive("GridItemObjectName", GridItemObjectName);
  archive("RevealPanel", RevealPanel);
}

bool CacheGridItemsToReveal::Initialize() {
  const auto fail = [](const std::string& reason) {
    LogHelper::LogError("Unable to initialize BaseSequentialModularBehavior. " + reason);
    return false;
  };
  if (!DefaultContainer) return fail("Missing inspector reference for the default grid item container");
  if (!RevealPanel) return fail("Missing inspector reference for the RevealPanel");
  const auto entries = RevealPanel->GetCachedRevealEntries();
  if (!entries) return fail("Fail tyring to get cached reveal entries");

  DefaultContainer->SetActive(false);
  // Holds this run's items only, while the map keeps those of earlier runs. After a run with gold
  // and gems, a run with gold alone reveals one item and keeps two.
  _revealGridItems.clear();
  for (const RevealEntryModel& entry : *entries) {
    // A reference into the map, so a new item is stored at once. A failed one stays empty and is
    // tried again next run.
    engine::Ref<BaseRevealGridItem>& item = _cachedGridItems[entry.Id];
    if (!item) item = MakeGridItem();
    if (!item) continue;
    _revealGridItems.push_back(item);
    item->Populate(entry.Id, entry.Amount);
  }
  return true;
}

void CacheGridItemsToReveal::Begin() {
  // Later steps move the items to their own containers, so a new run brings them back, unused ones
  // included.
  for (const auto& [id, item] : _cachedGridItems) {
    if (item) item->Object().SetParent(DefaultContainer, engine::Keep::LocalPlace);
  }
}

engine::Ref<BaseRevealGridItem> CacheGridItemsToReveal::MakeGridItem() const {
  const auto object = RevealPanel->Pool->GetObjectForType(GridItemObjectName, DefaultContainer);
  if (!object) {
    LogHelper::LogError("Unable to cache reveal grid item. Fail trying to instantiate grid item prefab '" +
                        GridItemObjectName + "'");
    return {};
  }
  const auto item = object->Get<BaseRevealGridItem>();
  if (!item) {
    LogHelper::LogError("Unable to cache reveal grid item. RevealGridItem component not found in the prefab");
    engine::Destroy(object);
  }
  return item;
}

}  // namespace moonmill
