#include "factory/upgrades/ProductionText.h"

#include "core/format/FormatHelper.h"
#include "factory/generators/GeneratorManager.h"

namespace moonmill {

std::string ProductionText(const GeneratorItemModel& generator) {
  constexpr size_t KeptCharacters = 4;
  const GeneratorManager& generators = *GeneratorManager::Instance;
  const std::string text = FormatHelper::Instance->PlainNumber(
      generators.GetGeneratorProductionPerInterval(generator, generators.GetGeneratorAmount(generator.Name)));
  if (text.size() <= KeptCharacters || text.find('e') != std::string::npos)
    return FormatHelper::MarkSuffixes(text);
  return FormatHelper::MarkSuffixes(text.substr(0, KeptCharacters) + text.back());
}

std::string UnlockPriceText(double amount) {
  if (amount <= 0) return "<sprite name=points>FREE!";
  return FormatHelper::Instance->FormatNumber(amount, "NumberFormatterWithResource");
}

}  // namespace moonmill
