/*
 * Shows what the completed level pays, then grants it and moves on. The first opening derives the
 * bundle's name from the current level and builds the rows; the grant later uses that same name,
 * so InitializePrestigeDialog must run before AdvanceNextLevel. The player flag LevelRewardClaimed
 * separates the grant from the advance, so a level whose reward is already claimed can still be
 * left without a second grant.
 */
#include "progression/levelbar/PrestigeDialog.h"

#include "core/pools/ObjectPool.h"
#include "data/items/ItemModels.h"
#include "data/items/ItemsManager.h"
#include "data/player/CurrencyKeys.h"
#include "data/player/GlimmetPlayerManager.h"
#include "data/sprites/SpriteManagerExtension.h"
#include "data/title/TitleManager.h"
#include "data/transactions/GlimmetItemTransaction.h"
#include "engine/serial/NumberText.h"
#include "engine/text/Strings.h"
#include "engine/ui/Label.h"
#include "progression/LoadIcon.h"
#include "progression/ProgressionKeys.h"
#include "progression/ProgressionManager.h"
#include "shell/format/LocalizationExtension.h"
#include "shell/screen/PoolInstances.h"
#include "shop/reveal/GlimmetRevealPanel.h"

namespace moonmill {

void PrestigeDialog::Fields(engine::Archive& archive) {
  archive("RewardsLayout", RewardsLayout);
  archive("Description", Description);
  archive.Action("AdvanceNextLevel", &PrestigeDialog::AdvanceNextLevel);
}

void PrestigeDialog::InitializePrestigeDialog() {
  // Reset ahead of the early return, so that a reopened dialog accepts a press again although its
  // rows are not rebuilt.
  _advancing = false;
  // `exchange` returns the old value: false on the first call, true afterwards. Without this stop
  // each opening would append the rows again.
  if (std::exchange(_initialized, true)) return;
  const auto progression = ProgressionManager::Instance;
  const int level = progression->GetCurrentProgressionLevelNumber();
  // Level 3 gives "reward_level_3".
  _rewardName = engine::Format("reward_level_{0}", level);
  if (Description && level == progression->GetLastLevel())
    Description->SetKey("PrestigeDialog_Description_Last");
  PopulateReward();
}

void PrestigeDialog::PopulateReward() {
  const auto bundle =
      std::dynamic_pointer_cast<BundleItemModel>(ItemsManager::Instance->GetItem(_rewardName));
  // A missing item and an item of another type both end as null here, and the list then stays
  // without rows.
  if (!bundle) return;
  if (ProgressionManager::Instance->GetCurrentProgressionLevelNumber() == 0) {
    // This is the catalogue's own bundle, so the grant holds it too.
    const auto decorating = std::make_shared<DropableItemModel>();
    decorating->ItemName = "decomode";
    bundle->Items.push_back(decorating);
  }
  bool first = true;
  for (const auto& drop : bundle->Items) {
    if (!drop) continue;
    // A plus goes in front of each row except the first, so three entries get two. Null entries
    // are skipped before this point and leave no stray plus.
    if (!std::exchange(first, false)) AddToList("PrestigePlusGridItem");
    ShowDrop(*DropToShow(drop));
  }
  RewardsLayout->Rebuild();
}

std::shared_ptr<DropableModel> PrestigeDialog::DropToShow(const std::shared_ptr<DropableModel>& drop) {
  const auto* item = dynamic_cast<const DropableItemModel*>(drop.get());
  if (!item || item->ItemName != "decoration_pack_1") return drop;
  // The pack is shown as itself while it still has something to pull. After that the row shows
  // hard currency in its place.
  if (GlimmetPlayerManager::Instance->IsAnyItemLeftToPull(item->ItemName)) return drop;

  // A new model is made for display, which leaves the bundle's own entry unchanged.
  const auto gems = std::make_shared<DropableCurrencyModel>();
  gems->CurrencyKey = CurrencyKeys::Hard;
  // Text that does not parse as a number counts as 0, and the row then reads "x0".
  gems->Amount =
      engine::ParseInt32(TitleManager::Instance->GetFromTitleData("hard_exchange_decoration")).value_or(0);
  return gems;
}

void PrestigeDialog::ShowDrop(const DropableModel& drop) {
  const auto entry = AddToList("PrestigeRewardGridItem");
  LoadIcon(entry->GetInChildren<engine::Image>(), SpriteManagerExtension::GetDropableIconName(&drop));
  const std::string name = LocalizationExtension::GetNameForDropable(&drop);
  const bool isCurrency = dynamic_cast<const DropableCurrencyModel*>(&drop) != nullptr;
  // Only currency shows an amount: 50 of a currency named "Gems" becomes "Gems" with "x50" on the
  // line below. Other drops show the name alone.
  entry->GetInChildren<engine::Label>()->SetText(isCurrency ? engine::Format("{0}\nx{1}", name, drop.Amount)
                                                            : name);
}

engine::Ref<engine::SceneObject> PrestigeDialog::AddToList(const std::string& prefabName) {
  const auto entry = UIPoolInstance::Instance->UIPool->GetObjectForType(prefabName, &RewardsLayout->Object());
  entry->SetActive(true);
  return entry;
}

void PrestigeDialog::AdvanceNextLevel() {
  // A second press while the reveal is still open stops here.
  if (std::exchange(_advancing, true)) return;
  const auto progression = ProgressionManager::Instance;
  // The reward was granted on an earlier run that did not get as far as the advance, so only the
  // advance is left to do.
  if (PlayerManager::Instance->GetFlag(ProgressionKeys::LevelRewardClaimed)) {
    progression->AdvanceNextProgressionLevel();
    return;
  }

  // Set before the grant, so that from here on another run takes the branch above and does not
  // grant twice.
  PlayerManager::Instance->SetFlag(ProgressionKeys::LevelRewardClaimed, true);
  const auto result = GlimmetItemTransaction(_rewardName, 1).ApplyTransaction("AdvanceLevel", true);
  // The advance is passed along as a callback rather than called here, and it is bound to the
  // ProgressionManager, not to this dialog.
  GlimmetRevealPanel::Show(result, PanelBehavior::RemoveFromStack,
                           {progression, &ProgressionManager::AdvanceNextProgressionLevel});
}

}  // namespace moonmill
