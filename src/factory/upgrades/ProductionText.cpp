/*
 * Turns a generator's production and its unlock price into short label texts.
 */
#include "factory/upgrades/ProductionText.h"

#include "core/format/FormatHelper.h"
#include "core/widgets/ShownAmount.h"
#include "factory/generators/GeneratorManager.h"

namespace moonmill {

std::string ProductionText(const GeneratorItemModel& generator) {
  constexpr size_t KeptCharacters = 4;
  const GeneratorManager& generators = *GeneratorManager::Instance;
  const std::string text = FormatHelper::Instance->FormatNumber(
      generators.GetGeneratorProductionPerInterval(generator, generators.GetGeneratorAmount(generator.Name)));
  // Cutting scientific notation would lose digits of the exponent, so it passes whole.
  if (text.size() <= KeptCharacters || text.find('e') != std::string::npos) return MarkSuffixes(text);
  // The last character is put back as the suffix: "12.34K" keeps "12.3" and regains "K", giving
  // "12.3K".
  return MarkSuffixes(text.substr(0, KeptCharacters) + text.back());
}

std::string UnlockPriceText(double amount) {
  if (amount <= 0) return "<sprite name=points>FREE!";
  return ShownNumber(amount, "NumberFormatterWithResource");
}

}  // namespace moonmill
