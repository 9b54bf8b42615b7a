#pragma once

#include "core/helpers/JsonHelper.h"
#include "data/player/PlayerItemModel.h"

namespace moonmill {

class PlayerItemModelExtension {
 public:
  // One entry of the record's `Data`, read as JSON. `showDebug` reports a wrong call, not an absent entry.
  template <class T>
  static std::optional<T> TryGetCustomData(const PlayerItemModel* source, const std::string& request,
                                           bool showDebug = false) {
    return JsonHelper::DesarializeObject<T>(CustomDataText(source, request, showDebug));
  }

  // The record's label in a lootbox reveal. Nothing, and an error line, for no record.
  static std::optional<std::string> GetItemLocalizationForLootbox(const PlayerItemModel* source,
                                                                  bool emptyDescriptionIfSingleItem);

 private:
  static std::string CustomDataText(const PlayerItemModel* source, const std::string& request,
                                    bool showDebug);
};

}  // namespace moonmill
