#pragma once

#include <string>
#include <vector>

namespace moonmill {

// One thing paid or gained.
struct TransactionEventParamenterModel {
  // A currency key, a resource key or an item name.
  std::string Key;
  double Amount = 0;
  // "Currency", "Item", "Resource", "RM", or the class of a granted item.
  std::string Type;
};

struct TransactionEventModel {
  std::string TransactionType;
  // Where in the game it happened.
  std::string Origin;
  // Empty unless this is an item transaction.
  std::string ItemName;
  std::vector<TransactionEventParamenterModel> Sinks;
  std::vector<TransactionEventParamenterModel> Sources;
};

struct AnalyticsConstants {
  static constexpr const char* TRANSACTION_REWARD = "REWARD";
  static constexpr const char* TRANSACTION_PURCHASE = "PURCHASE";
  static constexpr const char* SINK_SHOP = "SHOP";
};

}  // namespace moonmill
