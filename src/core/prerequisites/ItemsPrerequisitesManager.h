#pragma once

#include <unordered_map>

#include "core/prerequisites/IPrerequisite.h"
#include "core/startup/LoadableSingleton.h"

namespace moonmill {

class BaseItemModel;

// Knows which catalogue items may be granted now. Loads after the catalogue and the Pockle roster.
class ItemsPrerequisitesManager : public LoadableSingleton<ItemsPrerequisitesManager> {
 public:
  static constexpr const char* DataKey_Prerequisites = "Prerequisites";

  void StartLoading() override;
  // False for no item.
  bool IsItemValid(const std::shared_ptr<const BaseItemModel>& itemModel) const;

 private:
  std::unordered_map<std::string, PrerequisiteList> _prerequisitesByItem;
};

}  // namespace moonmill
