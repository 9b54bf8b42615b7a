#pragma once

#include <string>

namespace moonmill {

class DropableModel;
class ITransaction;

// The names that players read. Null, and a kind without a name, give the empty text.
class LocalizationExtension {
 public:
  static std::string GetNameForDropable(const DropableModel* dropableModel);
  static std::string GetLocalizedPockleName(const std::string& pockleId);
  static std::string GetMilestoneLocalization(const ITransaction* transaction);
};

}  // namespace moonmill
