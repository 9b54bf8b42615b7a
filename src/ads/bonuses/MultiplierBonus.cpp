/*
 * Turns a configuration into a gameplay modifier, then applies or removes that same object.
 * Subclasses supply the modifier's kind, tag and result key. A configuration must have given a
 * "Multiplier" before the bonus is applied.
 */
#include "ads/bonuses/MultiplierBonus.h"

#include "ads/bonuses/SpeedupBonus.h"
#include "core/modifiers/GameplayModifiersManager.h"
#include "engine/text/Strings.h"
#include "shop/reveal/GlimmetRevealPanel.h"

namespace moonmill {

void MultiplierBonus::InitializeBonus(const AdConfiguration& adConfiguration) {
  adConfiguration.Read("Duration", _duration);
  // Without the key the earlier modifier stays, and only the duration can change.
  if (!adConfiguration.Data.Contains("Multiplier")) return;
  adConfiguration.Read("Multiplier", _multiplier);
  _multiplierModifier = MakeModifier();
  _multiplierModifier->Id = "AdBonus";
  _multiplierModifier->Group = "AdBonus";
  _multiplierModifier->Multiplier = _multiplier;
}

std::optional<TransactionResultModel> MultiplierBonus::ApplyBonus(bool showReward) {
  GameplayModifiersManager::Instance->ApplyGameplayModifier(_multiplierModifier);
  TransactionResultModel result;
  // The 1 only marks the kind of reward; the multiplier reaches the reveal through the
  // description.
  result.CustomResult[ResultKey()] = engine::Value(1);
  if (showReward)
    GlimmetRevealPanel::Show(result, PanelBehavior::RemoveFromStack, {},
                             {{ResultKey(), GetTransactionDescription()}});
  SpeedupBonus::OnSpeedBonusApplied.Raise();
  return result;
}

void MultiplierBonus::RemoveBonus() {
  GameplayModifiersManager::Instance->RemoveGameplayModifier(_multiplierModifier);
  SpeedupBonus::OnSpeedBonusRemoved.Raise();
}

// A multiplier of 2 reads "X2".
std::string MultiplierBonus::GetBonusText() const { return engine::Format("X{0}", _multiplier); }

}  // namespace moonmill
