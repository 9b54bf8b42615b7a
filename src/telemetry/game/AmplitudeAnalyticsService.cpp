/*
 * Sends the game's analytics to Amplitude under the event names used there. Transactions,
 * purchases and general game events are each reshaped into a name and parameters, then pass
 * through `TrackCustomEvent`. That needs the tracker which `InitializeAnalytics` fetches; before
 * then, events are dropped. `_newData` is a shared buffer, refilled for each event.
 */
#include "telemetry/game/AmplitudeAnalyticsService.h"

#include "data/costs/RealMoneyCost.h"
#include "data/items/BaseItemModel.h"
#include "data/player/CurrencyKeys.h"
#include "engine/scene/System.h"
#include "engine/serial/NumberText.h"
#include "services/analytics/ProductAnalytics.h"
#include "shop/screen/GlimmetShopDialog.h"
#include "telemetry/module/AnalyticsModule.h"

namespace moonmill {

void AmplitudeAnalyticsService::InitializeAnalytics(engine::Callback<> initializationFinished) {
  // Fetched before the module starts, so events can already be handed to the tracker while it
  // initializes.
  _tracker = AmplitudeServiceInstance::Instance->Tracker;
  AnalyticsModule::Initialize().Then(this, [initializationFinished] { initializationFinished(); });
}

void AmplitudeAnalyticsService::SetUserId(const std::string& userId) {
  engine::Use<services::ProductAnalytics>().SetUserId(userId);
}

void AmplitudeAnalyticsService::TrackCustomEvent(const std::string& eventName,
                                                 const AnalyticsParameters* data) {
  if (_tracker) _tracker->TrackEvent(eventName, data, ETrackingEndpoint::AMPLITUDE);
}

void AmplitudeAnalyticsService::TrackTransactionEvent(const TransactionEventModel& data) {
  // Sources are what the player gained and sinks what was spent. One transaction sends one event
  // for each matching entry.
  TrackCurrencies(data.Sources, data.Origin, "CURRENCY_HARD_GAINED", "CURRENCY_SOFT_GAINED");
  TrackCurrencies(data.Sinks, data.Origin, "CURRENCY_HARD_SPENT", "CURRENCY_SOFT_SPENT");
}

void AmplitudeAnalyticsService::TrackCurrencies(const std::vector<TransactionEventParamenterModel>& entries,
                                                const std::string& origin, const char* hardEvent,
                                                const char* softEvent) {
  for (const TransactionEventParamenterModel& entry : entries) {
    // Items and other kinds of entry are not reported as currency.
    if (entry.Type != "Currency" && entry.Type != "Resource") continue;
    _newData = {{"reason", origin}, {"value", entry.Amount}, {"type", entry.Key}};
    // Only the hard currency's key selects the hard event; every other currency and every resource
    // counts as soft.
    TrackCustomEvent(entry.Key == CurrencyKeys::Hard ? hardEvent : softEvent, &_newData);
  }
}

void AmplitudeAnalyticsService::TrackIapPurchase(const BaseItemModel& itemModel, const RealMoneyCost& cost,
                                                 const std::string& origin) {
  // The stored price is in hundredths, so 499 is sent as 4.99.
  AnalyticsParameters data{{"pack_id", cost.GoogleSKU},
                           {"price", engine::NumberText(cost.RealMoneyValue / 100.0)},
                           {"offer_id", itemModel.ItemName},
                           {"type", origin}};
  // The shop may not exist, or may have been opened without an origin; `redirected` is then left
  // out.
  if (const auto shop = GlimmetShopDialog::Instance; shop && !shop->Origin.empty())
    data["redirected"] = shop->Origin;
  TrackCustomEvent("SHOP_PURCHASE_ADDED", &data);
}

void AmplitudeAnalyticsService::EventIgnored(const std::string& eventName, const AnalyticsParameters* data) {
  const auto text = [data](const char* key) { return data ? data->GetOr(key).ToText() : ""; };
  // Copies a parameter under its new name only if it is present, so a missing one is not sent as
  // empty.
  const auto carry = [&](const char* key, const char* newKey) {
    if (data && data->Contains(key)) _newData[newKey] = text(key);
  };
  // Must precede the branches, since `carry` only adds and would leave an earlier event's
  // parameters in place.
  _newData.clear();
  if (eventName == "TutorialAction") {
    carry("TutorialId", "tutorial_id");
    carry("StageName", "stage_id");
    // The result becomes part of the event's name: "START" gives "TUTORIAL_STAGE_START".
    TrackCustomEvent("TUTORIAL_STAGE_" + text("Result"), &_newData);
  } else if (eventName == "TaskAction") {
    carry("taskId", "task_id");
    TrackCustomEvent("GAME_TASK_" + text("result"), &_newData);
  } else if (eventName == "UIInteraction" && text("UIAction") == "Show") {
    // Only interactions that show something get here; other actions, and event names not listed
    // above, send nothing.
    carry("UIName", "type");
    TrackCustomEvent("POPUP_POPUP_SHOWN", &_newData);
  }
}

}  // namespace moonmill
