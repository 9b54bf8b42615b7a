#pragma once

#include "data/player/PlayerItemModel.h"

namespace moonmill {

struct TransactionResultModel;
// A plain value, or the result of one part of a composite.
using CustomResultValue = std::variant<engine::Value, std::shared_ptr<TransactionResultModel>>;

// What a transaction gave the player.
struct TransactionResultModel {
  // The error of a price that the balance does not cover.
  static constexpr const char* NotEnough = "not_enough";

  // Empty on success.
  std::string Error;
  // Negative for a charge.
  engine::OrderedMap<std::string, int32_t> Currencies;
  PlayerItemList Items;
  engine::OrderedMap<std::string, double> Resources;
  engine::OrderedMap<std::string, CustomResultValue> CustomResult;

  // Adds everything of the other result but its `Error`.
  void Union(const TransactionResultModel& other);
  std::string ToString() const;
};

// Both give nothing, and an error line, for no result or a currency that it lacks.
struct TransactionResultModelExtension {
  static std::optional<int32_t> GetCurrencyAmount(const TransactionResultModel* result,
                                                  const std::string& currencyKey);
  // "x12"; empty below 2.
  static std::optional<std::string> GetCurrencyLocalizationForLootbox(const TransactionResultModel* result,
                                                                      const std::string& currencyKey);
};

}  // namespace moonmill
