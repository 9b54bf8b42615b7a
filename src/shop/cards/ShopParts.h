#pragma once

#include "data/player/PlayerItemModel.h"
#include "engine/Kernel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace moonmill {

// Small steps that the shop's cards, sections and dialogs share.
struct ShopParts {
  // These warn, and do nothing else, when the scene lacks the part.
  static void Show(engine::Ref<engine::SceneObject> part, bool shown, std::string_view warning);
  static void ShowButton(engine::Ref<engine::Button> part, bool shown, std::string_view warning);
  static void Localize(engine::Ref<engine::Label> part, const std::string& key, std::string_view warning);

  // Nothing without a "Duration"; 0 for one that cannot be read.
  static std::optional<int32_t> ReadDuration(const CustomData& data);
  // Until the next 00:00 UTC on the server clock; at least 1.
  static int64_t SecondsToMidnight();
};

}  // namespace moonmill
