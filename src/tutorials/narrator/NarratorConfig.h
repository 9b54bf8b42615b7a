#pragma once

#include "engine/Kernel.h"
#include "engine/ui/Localization.h"

namespace moonmill {

// One line of a conversation.
struct NarratorConfig {
  // One name, looped, or "once,looped". An empty animation leaves that character as he is.
  std::string TarrowbyAnimation;
  std::string LocalizationKey;
  std::string SpiderAnimation;
  bool TarrowbyTalking = true;

  virtual ~NarratorConfig() = default;
  virtual void Fields(engine::Archive& archive) {
    archive("TarrowbyAnimation", TarrowbyAnimation);
    archive.Asset<engine::TextKey>("LocalizationKey", LocalizationKey);
    archive("SpiderAnimation", SpiderAnimation);
    archive("TarrowbyTalking", TarrowbyTalking);
  }
};

// These two are no lines, unless the spider is already where they want him.
struct ShowSpider : NarratorConfig {
  float Delay = 0;

  explicit ShowSpider(float delay = 0) : Delay(delay) {}
  void Fields(engine::Archive& archive) override {
    NarratorConfig::Fields(archive);
    archive("Delay", Delay);
  }
};

struct HideSpider : NarratorConfig {};

using NarratorLines = std::vector<std::shared_ptr<NarratorConfig>>;

inline std::shared_ptr<NarratorConfig> NarratorSays(std::string key, std::string animation = "") {
  auto line = std::make_shared<NarratorConfig>();
  line->LocalizationKey = std::move(key);
  line->TarrowbyAnimation = std::move(animation);
  return line;
}

inline std::shared_ptr<NarratorConfig> SpiderSays(std::string key, std::string animation = "",
                                                  std::string narratorAnimation = "") {
  auto line = NarratorSays(std::move(key), std::move(narratorAnimation));
  line->SpiderAnimation = std::move(animation);
  line->TarrowbyTalking = false;
  return line;
}

}  // namespace moonmill
