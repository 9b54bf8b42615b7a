#pragma once

#include "core/widgets/ProgressBar.h"
#include "engine/Kernel.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "workers/PocklesModel.h"
#include "workers/badges/GridItemPockleNotificationHandler.h"

namespace moonmill {

// A Pockle's live picture, with its level, cards and bonus. Every element is optional.
class PockleIconGridItem : public engine::Component {
 public:
  engine::Ref<engine::Image> PockleRarity;
  engine::Ref<engine::Skeleton> PockleSkeleton;
  engine::Ref<engine::Label> PockleLevel;
  engine::Ref<ProgressBar> PockleLevelProgressBar;
  engine::Ref<engine::SceneObject> MaxedFill;
  engine::Ref<engine::Label> CardsAmount;
  engine::Ref<ProgressBar> CardsAmountProgressBar;
  engine::Ref<engine::SceneObject> BackgroundMaxed;
  engine::Ref<engine::Label> BonusLabel;
  engine::Ref<engine::SceneObject> EquippedBorder;
  std::vector<engine::Ref<engine::SceneObject>> LockedContent;
  std::vector<engine::Ref<engine::SceneObject>> UnlockedContent;
  engine::Ref<GridItemPockleNotificationHandler> NotificationHandler;

  void Fields(engine::Archive& archive) override;

  void InitializePockleIcon(const PocklePtr& pockle, const std::string& generatorName);
  // Puts the Pockle to work, unless it is locked.
  void SelectPockle();
  // Empty while it shows none; the three below then do nothing.
  std::string GetPockleId() const { return _pockle ? _pockle->Id : ""; }
  void SetPockleLevel();
  void SetCardsAmount();
  void SetPockleRank();

 private:
  void OnEnable() override;
  void OnDisable() override;

  bool IsWorking() const;
  void SetSkeleton();
  void SetBonus();
  void SetEquipped();
  void PockleLeveledUp(const std::string& pockleId);
  void PockleRankedUp(const std::string& pockleId);
  void PockleEarned(const std::string& pockleId);
  void PockleChanged(const std::string& generatorName, const std::string& pockleId);

  PocklePtr _pockle;
  std::string _generatorName;
  bool _isLocked = true;
};

}  // namespace moonmill
