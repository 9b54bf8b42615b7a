/*
 * Sells one shop item, from its card through the confirmation dialog to the reveal of what was
 * bought. Initialization reads the item's tags and, for a time warp, its length in seconds.
 * Confirm or DoPurchase leads through BuyBehindSpinner and BuyWithoutSpinner to Buy; the outcome
 * comes back in PurchaseSucceeded or PurchaseFailed, which take the spinner away. _confirmed bars
 * a second purchase from one dialog, and _spinnerShown ties HideSpinner to a spinner this card has
 * shown.
 */
#include "shop/cards/GlimmetShopGridItem.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/helpers/LogHelper.h"
#include "core/widgets/InfoBubbleManager.h"
#include "core/widgets/ShownAmount.h"
#include "data/costs/CurrencyCost.h"
#include "data/items/ItemExtensions.h"
#include "data/items/ItemModels.h"
#include "engine/serial/NumberText.h"
#include "engine/ui/Localization.h"
#include "engine/ui/ScrollView.h"
#include "factory/offline/OfflineManager.h"
#include "shell/dialogs/GlimmetConfirmationDialog.h"
#include "shell/hud/TopHud.h"
#include "shell/screen/PoolInstances.h"
#include "shop/catalogue/TimewarpTransaction.h"
#include "shop/confirmation/ShopTimeWarpConfirmationDialogGridItem.h"
#include "shop/reveal/GlimmetRevealPanel.h"
#include "shop/screen/ShopSpinner.h"

namespace moonmill {

using engine::Localization;

namespace {

// Left on its card, a hint would lie under the next card, or reach past the edge of the screen.
void LiftInto(engine::SceneObject& view, engine::SceneObject& hint) {
  // SetParent keeps the local position, which would move the hint on screen, so the world position
  // is noted first and put back after.
  const engine::Vec3 place = hint.WorldPosition();
  hint.SetParent(&view, engine::Keep::LocalPlace);
  hint.SetWorldPosition(place);
  // A view 1000 wide and a hint 300 wide allow 350 to either side; a hint wider than the view
  // gives 0 and is held at X 0.
  const float reach = std::max(0.0f, (view.LocalRect().Width() - hint.LocalRect().Width()) / 2);
  engine::Vec3 position = hint.LocalPosition();
  position.X = std::clamp(position.X, -reach, reach);
  hint.SetLocalPosition(position);
}

}  // namespace

void GlimmetShopGridItem::InitializeShopGridItem(const ShopItemModel& itemModel) {
  ShopGridItem::InitializeShopGridItem(itemModel);
  CacheTags();
  // CheckForTag needs the Tags that CacheTags has just filled. No value means an ordinary item; a
  // tagged item with an unreadable length gets 0 and is still treated as a time warp.
  _timeWarpSeconds = CheckForTag("IsTimeWarp") ? std::optional(ReadTimeWarpSeconds()) : std::nullopt;
}

void GlimmetShopGridItem::CacheTags() {
  // Cleared first, so a card that takes another item keeps none of the old tags; with no tags or
  // with broken JSON the list stays empty.
  Tags.clear();
  const engine::Value* tags = _shopItemModel.Data.Find("Tags");
  if (!tags) return;
  try {
    Tags = engine::FromJson<std::vector<std::string>>(tags->ToText());
  } catch (const engine::ReadError& error) {
    LogHelper::LogError(error.what());
  }
}

bool GlimmetShopGridItem::CheckForTag(const std::string& tag) const {
  return std::ranges::find(Tags, tag) != Tags.end();
}

int32_t GlimmetShopGridItem::ReadTimeWarpSeconds() const {
  const auto missing = [](const std::string& warning) {
    LogHelper::LogWarning(warning);
    return 0;
  };
  const std::string& name = _shopItemModel.ItemName;
  if (name.empty()) return missing("Unable to cache the time warp value. null or empty item model name");
  if (!_baseItemModel)
    return missing("Unable to cache the time warp value. Fail trying to get '" + name + "' item model");
  if (_baseItemModel->Data.empty())
    return missing("Unable to cache the time warp value. Null Data field in the '" + name + "' item model");
  const engine::Value* value = _baseItemModel->Data.Find("TimeWarp");
  if (!value)
    return missing("Unable to cache the time warp value. Time war value not found in the '" + name +
                   "' item model");

  // Text such as 3600 gives 3600; 1.5 is no whole number, so it is logged as an error and gives 0.
  const auto seconds = engine::ParseInt32(value->ToText());
  if (!seconds) LogHelper::LogError("The time warp value of '" + name + "' is no whole number");
  return seconds.value_or(0);
}

void GlimmetShopGridItem::ShowNotEnoughCurrency() {
  const auto bubble = InfoBubbleManager::Instance->TriggerInfoBubble(
      "InfoBubble", _baseItemModel->ItemName, &BuyButton->Object(),
      Localization::Get("FloatingText_NotEnoughResource"), 0, 50);
  if (const auto list = Object().GetInParents<engine::ScrollView>(); list && bubble)
    LiftInto(list->Object(), *bubble);
}

void GlimmetShopGridItem::ShowConfirmationPopup() {
  const auto fill = [this](PanelGameObject* panel) {
    // Each newly opened dialog may buy once, even if the last one was confirmed.
    _confirmed = false;
    const auto dialog = panel->Object().Get<GlimmetConfirmationDialog>();
    dialog->SetHeader(Localization::Get("ShopConfirmationDialog_Title"),
                      {this, [] { PanelsEvents::Back(0); }});
    const UiButtonModel buy{.ButtonPrefabId = "GreenButton",
                            .Callback = {this, &GlimmetShopGridItem::Confirm},
                            .LabelText = ShownCost(_baseItemModel->Cost)};
    dialog->PopulateDialog(DescribePurchase(), UIPoolInstance::Instance->UIPool, std::vector{buy});
  };
  PanelsEvents::ShowPanel("ConfirmationDialog", PanelBehavior::KeepActive, {this, fill});
}

std::shared_ptr<ShopConfirmationDialogModel> GlimmetShopGridItem::DescribePurchase() const {
  auto model = std::make_shared<ShopConfirmationDialogModel>();
  model->PrefabName = "ShopConfirmationDialogGridItem";
  if (_timeWarpSeconds) {
    double points = 0;
    OfflineManager::Instance->CalculateOfflineProduction(static_cast<float>(*_timeWarpSeconds), points, 1,
                                                         false, false);
    const auto warp = std::make_shared<ShopTimeWarpConfirmationDialogModel>();
    warp->PrefabName = "ShopTimeWarpConfirmationDialogGridItem";
    warp->DescriptionText = Localization::Get("ShopTimeWarpConfirmationDialog_TextDescription");
    warp->IconResourceText = Localization::Get("ShopTimeWarpConfirmationDialog_TextIconResource");
    warp->AmountText = Localization::Format("ShopTimeWarpConfirmationDialog_TextAmount", ShownNumber(points));
    model = warp;
  }
  // Set after the swap to the time warp model, so both kinds get the name and icon; set earlier,
  // they would be lost with the first model.
  const std::string name = Localization::Get(engine::Format("ShopItemName_{0}", _shopItemModel.Id));
  model->LabelText = Localization::Format("ShopConfirmationDialog_Text", name);
  model->SpriteKey = "ShopIcon_" + _shopItemModel.Id;
  return model;
}

void GlimmetShopGridItem::Confirm() {
  // The first tap sets the flag and buys; further taps do nothing until PurchaseFailed or a new
  // dialog clears it.
  if (!std::exchange(_confirmed, true)) DoPurchase();
}

void GlimmetShopGridItem::DoPurchase() {
  BuyBehindSpinner(AnalyticsOrigin.empty() ? _shopItemModel.Id : AnalyticsOrigin);
}

void GlimmetShopGridItem::BuyBehindSpinner(const std::string& origin) {
  // Set here and not in BuyWithoutSpinner, after which HideSpinner leaves the shared spinner
  // alone.
  _spinnerShown = true;
  ShopSpinner::Instance->ShowSpinner();
  BuyWithoutSpinner(_shopItemModel, origin);
}

void GlimmetShopGridItem::BuyWithoutSpinner(const ShopItemModel& item, const std::string& origin) {
  // Switched off before the purchase can change a balance; PurchaseFailed switches it on again.
  TopHud::Instance->DisableAllAutoUpdate();
  Buy(item, origin);
}

void GlimmetShopGridItem::HideSpinner() {
  if (std::exchange(_spinnerShown, false)) ShopSpinner::Instance->HideSpinner();
}

void GlimmetShopGridItem::PurchaseSucceeded(const ShopItemModel& item, const TransactionResultModel& result) {
  AnnouncePurchase(item, result);
  HandleTransactionResult(result);
}

void GlimmetShopGridItem::AnnouncePurchase(const ShopItemModel& item, const TransactionResultModel& result) {
  HideSpinner();
  ShopGridItem::PurchaseSucceeded(item, result);
  OnShopGridItemPurchasedSuccessfully.Raise(result);
}

void GlimmetShopGridItem::PurchaseFailed(const ShopItemModel& item, const std::string& error) {
  // Read and cleared in one step: the dialog can buy again after a failure, and the code below
  // still knows that the purchase came from it.
  const bool confirmed = std::exchange(_confirmed, false);
  HideSpinner();
  TopHud::Instance->EnableAllAutoUpdate();
  ShopGridItem::PurchaseFailed(item, error);
  // The balance fell below the price while the confirmation showed: it goes, and the card says why.
  if (confirmed && error == TransactionResultModel::NotEnough) {
    PanelsEvents::Back(0);
    ShowNotEnoughCurrency();
  }
}

void GlimmetShopGridItem::HandleTransactionResult(const TransactionResultModel& result) {
  // A time warp is applied only now, after the purchase has succeeded, and the panel shows the
  // warp's result instead of the purchase's.
  if (!_timeWarpSeconds) return ShowLootBoxDialog(result, {});
  TimewarpTransaction warp;
  warp.Amount = *_timeWarpSeconds;
  ShowLootBoxDialog(warp.ApplyTransaction(_shopItemModel.Id, false), {});
}

void GlimmetShopGridItem::ShowLootBoxDialog(const TransactionResultModel& result,
                                            const engine::Callback<>& closeCallback) {
  GlimmetRevealPanel::Show(result, PanelBehavior::RemoveFromStack, closeCallback);
}

void GlimmetShopGridItem::TrackChestOpened(const std::string& rewardType, const std::string& reason) const {
  // A missing item or a cost in anything but currency gives null, reported as a value of 0.
  const auto price = _baseItemModel ? std::dynamic_pointer_cast<CurrencyCost>(_baseItemModel->Cost) : nullptr;
  AnalyticsManager::Instance->TrackCustomEvent("CHEST_NEW_OPENED", {{"chest_type", _shopItemModel.Id},
                                                                    {"reward_type", rewardType},
                                                                    {"reason", reason},
                                                                    {"value", price ? price->Amount : 0}});
}

bool GlimmetShopGridItem::IsAnyItemLeftToPull() const {
  const BaseItemModel* item = _baseItemModel.get();
  // Without an item both casts give null and the last line returns false. A bundle or drop table
  // is asked whether it can still drop something, any other item only whether it is valid.
  if (const auto* bundle = dynamic_cast<const BundleItemModel*>(item))
    return BundleItemModelExtension::CanDropSomething(bundle);
  if (const auto* table = dynamic_cast<const DroptableItemModel*>(item))
    return DroptableItemModelExtension::CanDropSomething(table);
  return item && BaseItemModelExtension::IsValid(_baseItemModel);
}

}  // namespace moonmill
