/*
 * Stateless helpers that derive an icon's name from a currency, item, drop or reward, plus one
 * that requests a generator's picture.
 */
#pragma once

#include "data/items/DropableModel.h"
#include "data/sprites/SpriteManager.h"
#include "data/transactions/ITransaction.h"

namespace moonmill {

// The names of icons. What has no icon gives the empty text.
struct SpriteManagerExtension {
  static std::string GetCurrencyIconName(const std::string& currencyName);
  static std::string GetPlayerItemIconName(const PlayerItemModel& item);
  static std::string GetDropableIconName(const DropableModel* entry);
  // `transaction` may be null. `isSmall` affects currencies only.
  static std::string GetRewardIconName(const ITransaction* transaction, bool isSmall = false);
  static std::string GetMilestoneRewardIcon(const ITransaction* transaction);

  // Leaves `callback` uncalled when `manager` is null or the name is empty.
  static void GetUiGeneratorSprite(SpriteManager* manager, const std::string& generatorName,
                                   const SpriteCallback& callback);
};

}  // namespace moonmill
