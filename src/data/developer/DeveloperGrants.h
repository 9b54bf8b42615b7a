#pragma once

#include "data/player/CurrencyKeys.h"
#include "engine/Kernel.h"

// Each gives the player something when a developer's button runs its action "Get".
namespace moonmill {

class GetCurrency : public engine::Component {
 public:
  std::string CurrencyKey = CurrencyKeys::Hard;
  int32_t Amount = 10000;

  void Fields(engine::Archive& archive) override;
  void Get();
};

class GetItem : public engine::Component {
 public:
  std::string ItemName = "pockle_1";
  int32_t Amount = 1;

  void Fields(engine::Archive& archive) override;
  void Get();
};

class GetResources : public engine::Component {
 public:
  std::string ResourceKey = "points";
  double Amount = 10000;

  void Fields(engine::Archive& archive) override;
  void Get();
};

}  // namespace moonmill
