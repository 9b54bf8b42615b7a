#pragma once

#include "engine/serial/Archive.h"

namespace moonmill {

// One thing paid or gained.
struct TransactionEventParamenterModel {
  // A currency key, a resource key or an item name.
  std::string Key;
  double Amount = 0;
  // "Currency", "Item", "Resource", "RM", or the class of a granted item.
  std::string Type;

  void Fields(engine::Archive& archive) {
    archive("Key", Key);
    archive("Amount", Amount);
    archive("Type", Type);
  }
};

struct TransactionEventModel {
  std::string TransactionType;
  // Where in the game it happened.
  std::string Origin;
  // Empty unless this is an item transaction.
  std::string ItemName;
  std::vector<TransactionEventParamenterModel> Sinks;
  std::vector<TransactionEventParamenterModel> Sources;

  void Fields(engine::Archive& archive) {
    archive("TransactionType", TransactionType);
    archive("Origin", Origin);
    archive("ItemName", ItemName);
    archive("Sinks", Sinks);
    archive("Sources", Sources);
  }
};

struct AnalyticsConstants {
  static constexpr const char* TRANSACTION_REWARD = "REWARD";
  static constexpr const char* TRANSACTION_PURCHASE = "PURCHASE";
  static constexpr const char* SINK_SHOP = "SHOP";
};

}  // namespace moonmill
