/*
 * Credits points, then reports `_pointsAmount` as the result, with a reveal on request.
 */
#include "ads/bonuses/PointsFlatBonus.h"

#include "core/format/FormatHelper.h"
#include "factory/idle/ResourceManager.h"
#include "shop/reveal/GlimmetRevealPanel.h"

namespace moonmill {

std::optional<TransactionResultModel> PointsFlatBonus::ApplyBonus(bool showReward) {
  // Virtual, so a subclass can change what is credited while the result below still reports
  // `_pointsAmount`.
  Credit();
  TransactionResultModel result;
  result.CustomResult["points"] = engine::Value(_pointsAmount);
  if (showReward) GlimmetRevealPanel::Show(result, PanelBehavior::RemoveFromStack);
  return result;
}

std::string PointsFlatBonus::GetBonusText() const {
  return FormatHelper::Instance->FormatNumber(_pointsAmount);
}

void PointsFlatBonus::Credit() {
  ResourceManager::Instance->ModifyResource(ResourceManager::POINTS, _pointsAmount);
}

}  // namespace moonmill
