#pragma once

#include "core/startup/LoadableSingleton.h"
#include "data/items/ItemModels.h"
#include "engine/render/Sprite.h"

namespace moonmill {

// The catalogue of item definitions. A change of game mode reads it anew and so replaces them all.
class ItemsManager : public LoadableSingleton<ItemsManager> {
 public:
  static inline engine::Event<ItemModelList> OnItemListUpdated;

  // In the document's order; none is null.
  ItemModelList Items;

  void StartLoading() override;
  void UpdateItemList();

  const ItemModelList& GetAllItems() const { return Items; }
  // Null, with a warning, for an unknown name.
  std::shared_ptr<BaseItemModel> GetItem(const std::string& itemName) const;
  ItemModelList GetAllItemsOfClass(const std::string& className) const;
  template <class T>
  std::vector<std::shared_ptr<T>> GetAllItemsOfType() const {
    std::vector<std::shared_ptr<T>> found;
    for (const auto& item : Items) {
      if (auto wanted = std::dynamic_pointer_cast<T>(item)) found.push_back(std::move(wanted));
    }
    return found;
  }

  std::string GetItemSpriteKey(const std::string& itemName) const;
  void GetItemSprite(const std::string& itemName, const engine::Callback<engine::Sprite>& callback,
                     bool changeInEvent = false) const;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace moonmill
