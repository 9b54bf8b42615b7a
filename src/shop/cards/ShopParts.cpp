/*
 * Small static helpers for shop cards: those that touch a scene part log the caller's warning and
 * return when the reference is null, and the others read a card's duration and count down to
 * midnight.
 */
#include "shop/cards/ShopParts.h"

#include "core/helpers/LogHelper.h"
#include "core/helpers/TimeHelper.h"
#include "engine/serial/NumberText.h"
#include "engine/ui/Localization.h"

namespace moonmill {

void ShopParts::Show(engine::Ref<engine::SceneObject> part, bool shown, std::string_view warning) {
  if (!part) return LogHelper::LogWarning(warning);
  part->SetActive(shown);
}

void ShopParts::ShowButton(engine::Ref<engine::Button> part, bool shown, std::string_view warning) {
  if (!part) return LogHelper::LogWarning(warning);
  part->Object().SetActive(shown);
}

void ShopParts::Localize(engine::Ref<engine::Label> part, const std::string& key, std::string_view warning) {
  if (!part) return LogHelper::LogWarning(warning);
  part->SetText(engine::Localization::Get(key));
}

std::optional<int32_t> ShopParts::ReadDuration(const CustomData& data) {
  const engine::Value* duration = data.Find("Duration");
  if (!duration) return std::nullopt;
  return engine::ParseInt32(duration->ToText()).value_or(0);
}

int64_t ShopParts::SecondsToMidnight() {
  const int64_t now = TimeHelper::GetTimeInServer();
  // The clock is read once, so both sides of the subtraction use the same instant. At 23:59:50 the
  // answer is 10, and at exactly 00:00:00 it is a full day, 86400.
  return TimeHelper::FromUnixTime(now).Date().AddDays(1).ToUnixSeconds() - now;
}

}  // namespace moonmill
