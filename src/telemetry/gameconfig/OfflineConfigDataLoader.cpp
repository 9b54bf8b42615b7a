/*
 * Chooses a variant from the built-in list and reads the matching built-in configuration, without
 * any server. The selector remembers its draw in the preferences, and the loader turns the name
 * into a file path and hands the text to the shared parser.
 */
#include "telemetry/gameconfig/OfflineConfigDataLoader.h"

#include "engine/math/Random.h"
#include "engine/platform/Preferences.h"

namespace moonmill {

std::string OfflineVariantSelector::Select(const GeneratedFileSettings& files) {
  // A remembered choice wins without being compared with the file, so later changes to the weights
  // or names do not move an installation that has already drawn.
  if (engine::Preferences::Has(VariantKey)) return engine::Preferences::GetString(VariantKey);
  const std::vector<BaseVariant> variants = GetAllVariants(files);
  double total = 0;
  for (const BaseVariant& variant : variants) total += variant.Weight;

  // With weights 1 and 3 the total is 4, and a fraction of 0.5 draws 2. The first variant reaches
  // 1 and is passed over; the second reaches 4 and is taken. Weights need not add up to 1, and a
  // variant of weight 0 is not chosen.
  const double drawn = engine::Chance().Fraction() * total;
  double reached = 0;
  for (const BaseVariant& variant : variants) {
    reached += variant.Weight;
    if (drawn >= reached) continue;
    engine::Preferences::SetString(VariantKey, variant.Variant);
    engine::Preferences::Flush();
    return variant.Variant;
  }
  // Reached when the list is empty or the weights add up to zero. Nothing has been stored, so the
  // next call draws again.
  return {};
}

std::vector<BaseVariant> OfflineVariantSelector::GetAllVariants(const GeneratedFileSettings& files) {
  const std::optional<std::string> json = ReadBuiltInConfig(files.VariantsPath());
  return json ? engine::FromJson<BaseVariantData>(*json).Variants : std::vector<BaseVariant>();
}

std::string OfflineVariantSelector::GetAllVariantsInString(const GeneratedFileSettings& files) {
  std::vector<std::string> names;
  for (const BaseVariant& variant : GetAllVariants(files)) names.push_back(variant.Variant);
  return engine::Join(names, "|");
}

void OfflineConfigDataLoader::Fields(engine::Archive& archive) {
  ADataLoader::Fields(archive);
  archive("fileSettings", FileSettings);
}

bool OfflineConfigDataLoader::IsValid(std::vector<std::string>& errors) const {
  // The detailed messages are dropped here, and the caller sees one summary line for the file
  // settings.
  std::vector<std::string> details;
  errors.clear();
  if (!FileSettings || !FileSettings->IsValid(details)) errors.emplace_back("Invalid File settings");
  return errors.empty();
}

std::optional<std::string> OfflineConfigDataLoader::ReadVariant(const std::string& variant) const {
  if (!variant.empty())
    return ReadBuiltInConfig(FileSettings->ConfigPathOf(variant), ". Variant = " + variant);
  GameConfigurationDebug::LogError("Bad variant selection. Variant is null or empty :: variant = " + variant);
  return std::nullopt;
}

}  // namespace moonmill
