#pragma once

#include <cstdint>
#include <string>

#include "engine/base/OrderedMap.h"

namespace moonmill {

// One requested change of a data key.
struct DataUpdateModel {
  std::string Value;
  // True adds `Value` to the stored integer; false replaces the stored text.
  bool IsUpdate = false;

  DataUpdateModel() = default;
  DataUpdateModel(std::string value, bool isUpdate = false);
  DataUpdateModel(int32_t value, bool isUpdate);
  DataUpdateModel(int64_t value, bool isUpdate);
  DataUpdateModel(double value, bool isUpdate);

  std::string ToString() const;
};

using DataUpdateMap = engine::OrderedMap<std::string, DataUpdateModel>;

}  // namespace moonmill
