#pragma once

#include "core/helpers/JsonHelper.h"
#include "data/items/ItemsManager.h"

namespace moonmill {

class ItemsManagerExtension {
 public:
  // One entry of the definition's `Data`, read as JSON. `showDebug` reports a wrong call, not an absent
  // entry.
  template <class T>
  static std::optional<T> TryGetDataFromItem(const ItemsManager* itemsManager, const std::string& itemName,
                                             const std::string& request, bool showDebug = false) {
    return JsonHelper::DesarializeObject<T>(DataText(itemsManager, itemName, request, showDebug));
  }

 private:
  static std::string DataText(const ItemsManager* itemsManager, const std::string& itemName,
                              const std::string& request, bool showDebug);
};

struct BaseItemModelExtension {
  // Whether the item's prerequisites hold.
  static bool IsValid(const std::shared_ptr<const BaseItemModel>& item);
};

// These three tell whether a grant could give anything at all now.
struct DropableItemModelExtension {
  static bool CanDropSomething(const DropableItemModel* entry);
  // The same for an entry of either kind: a currency can always drop.
  static bool IsCandidate(const DropableModel* entry);
};

struct BundleItemModelExtension {
  static bool CanDropSomething(const BundleItemModel* bundle);
};

struct DroptableItemModelExtension {
  static bool CanDropSomething(const DroptableItemModel* table);
};

}  // namespace moonmill
