#pragma once

#include "telemetry/gameconfig/ADataLoader.h"

namespace moonmill {

struct BaseVariant {
  std::string Variant;
  float Weight = 0;

  void Fields(engine::Archive& archive) {
    archive("variant", Variant);
    archive("weight", Weight);
  }
};

struct AVariantsData {
  std::vector<BaseVariant> Variants;

  void Fields(engine::Archive& archive) { archive("Variants", Variants); }
};
using BaseVariantData = AVariantsData;

// Draws one of the built-in variants by weight, once for an installation.
class OfflineVariantSelector {
 public:
  static constexpr const char* VariantKey = "QModules.GameConfiguration.ConfigData_Variant";

  // Empty when there is none to draw.
  static std::string Select(const GeneratedFileSettings& files);
  static std::vector<BaseVariant> GetAllVariants(const GeneratedFileSettings& files);
  static std::string GetAllVariantsInString(const GeneratedFileSettings& files);
};

class OfflineConfigDataLoader : public ADataLoader {
 public:
  std::shared_ptr<GeneratedFileSettings> FileSettings;

  void Fields(engine::Archive& archive) override;
  bool IsValid(std::vector<std::string>& errors) const override;

  // Both give null, after an error line, when the variant cannot be loaded.
  template <class T>
  std::shared_ptr<T> Load() const {
    return LoadVariant<T>(OfflineVariantSelector::Select(*FileSettings));
  }
  template <class T>
  std::shared_ptr<T> LoadVariant(const std::string& variant) const {
    const std::optional<std::string> json = ReadVariant(variant);
    return json ? Parse<T>(*json) : nullptr;
  }

 private:
  std::optional<std::string> ReadVariant(const std::string& variant) const;
};

}  // namespace moonmill
