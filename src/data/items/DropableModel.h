#pragma once

#include "engine/serial/Archive.h"

namespace moonmill {

// One entry of a bundle or a drop table.
class DropableModel {
 public:
  // Only drop tables look at it.
  float Weight = 1;
  int32_t Amount = 1;

  virtual ~DropableModel() = default;
  virtual void Fields(engine::Archive& archive) = 0;
};

class DropableItemModel : public DropableModel {
 public:
  std::string ItemName;

  void Fields(engine::Archive& archive) override;
};

class DropableCurrencyModel : public DropableModel {
 public:
  std::string CurrencyKey;

  void Fields(engine::Archive& archive) override;
};

using DropableList = std::vector<std::shared_ptr<DropableModel>>;

}  // namespace moonmill
