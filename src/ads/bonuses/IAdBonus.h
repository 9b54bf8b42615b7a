#pragma once

#include "ads/bonuses/AdConfiguration.h"
#include "data/transactions/TransactionResultModel.h"

namespace moonmill {

// What a video pays. All who name one `BonusId` share one object, and so its parameters.
class IAdBonus {
 public:
  std::string BonusId;

  virtual ~IAdBonus() = default;
  virtual void Fields(engine::Archive& archive) { archive("BonusId", BonusId); }

  virtual void InitializeBonus(const AdConfiguration& adConfiguration) = 0;
  // Grants, and with `showReward` opens the reveal too.
  virtual std::optional<TransactionResultModel> ApplyBonus(bool showReward) = 0;
  // Undoes a lasting effect.
  virtual void RemoveBonus() {}
  // An inline sprite.
  virtual std::string GetIconName() const = 0;
  // Bare, without coloured suffixes: the pedlar cuts it before it is drawn.
  virtual std::string GetBonusText() const = 0;
  // For the reveal.
  virtual std::string GetTransactionDescription() const { return ""; }
  // The class of reward, which chooses banners and animations.
  virtual std::string GetBonusResult() const = 0;
};

}  // namespace moonmill
