/*
 * Turns analytics calls into logged events and hands them to the EventLog service at once, with
 * nothing held back for DispatchEvents. Custom events, purchases and transactions all end in Send,
 * which can also write them to the log for debugging. Custom events arrive with their final name,
 * whereas purchases and transactions get theirs here from the configuration copied at
 * initialisation.
 */
#include "core/analytics/FirebaseAnalyticsService.h"

#include "core/configuration/SdkManager.h"
#include "core/helpers/JsonHelper.h"
#include "core/helpers/Lists.h"
#include "core/helpers/LogHelper.h"
#include "data/costs/RealMoneyCost.h"
#include "data/items/BaseItemModel.h"
#include "engine/text/Strings.h"

namespace moonmill {
namespace {

services::LoggedEvent::Parameter TypedParameter(const engine::Value& value) {
  if (value.Type() == engine::Value::Kind::Double) return value.AsDouble();
  if (value.Type() == engine::Value::Kind::Int64) return value.AsInt64();
  // Text is passed as it is, since writing it as JSON would put quotes around it. A null, such as
  // a tutorial stage that was never set, becomes the text null.
  return value.IsText() ? value.AsText() : engine::WriteJson(value);
}

}  // namespace

void FirebaseAnalyticsService::Send(services::LoggedEvent event, const auto& debugData) {
  if (_configuration.DebugAnalyticsEvents) {
    LogHelper::LogAnalytics(
        engine::Format("Type: {0} Data: {1}", event.Name, JsonHelper::SerializeObject(debugData)));
  }
  // Moved only after the debug line has read the event's name. The debug data is just for that
  // line and is not sent.
  engine::Use<services::EventLog>().LogEvent(std::move(event));
}

void FirebaseAnalyticsService::InitializeAnalytics(engine::Callback<> initializationFinished) {
  // Takes a copy, so later changes to the shared configuration are not seen here. It must be in
  // place before the callback, which can finish loading and lead to the first events right away.
  _configuration = *SdkManager::Instance->Configuration->AnalyticsConfiguration;
  engine::Use<services::EventLog>().SetCollectionEnabled(true);
  initializationFinished();
}

void FirebaseAnalyticsService::SetUserId(const std::string& userId) {
  engine::Use<services::EventLog>().SetUserId(userId);
}

void FirebaseAnalyticsService::TrackCustomEvent(const std::string& eventName,
                                                const AnalyticsParameters* data) {
  if (!data) return Send({eventName, {}}, engine::Value());
  services::LoggedEvent event{eventName, {}};
  for (const auto& [name, value] : *data) event.Parameters[name] = TypedParameter(value);
  Send(std::move(event), *data);
}

void FirebaseAnalyticsService::TrackCustomProperty(const std::string& propertyName,
                                                   const std::string& propertyValue) {
  engine::Use<services::EventLog>().SetUserProperty(propertyName, propertyValue);
  LogHelper::LogAnalytics(engine::Format("Custom Property Type: {0} Data: {1}", propertyName, propertyValue));
}

void FirebaseAnalyticsService::TrackIapPurchase(const BaseItemModel& itemModel, const RealMoneyCost& cost,
                                                const std::string& origin) {
  const std::string name = "IapPurchase";
  // The manager passes purchases on unfiltered, so the ignore list and the configured name are
  // applied here. The call below is this class's own TrackCustomEvent, so the name is not mapped
  // twice.
  if (Holds(_configuration.EventsToIgnore, name)) return;
  const AnalyticsParameters data{{"ItemName", itemModel.ItemName},
                                 {"origin", origin},
                                 {"price", cost.RealMoneyValue},
                                 {"sku", cost.GoogleSKU}};
  TrackCustomEvent(_configuration.NameToSend(name), &data);
}

void FirebaseAnalyticsService::TrackTransactionEvent(const TransactionEventModel& data) {
  if (data.TransactionType == "CurrencyTransaction") {
    // A currency transaction yields one event at most: the first source, or the first sink if
    // there is no source. Further entries are not sent.
    if (!data.Sources.empty()) {
      TrackEntry("Earn_", data.Sources.front(), true, data);
    } else if (!data.Sinks.empty()) {
      TrackEntry("Spend_", data.Sinks.front(), true, data);
    }
  } else if (data.TransactionType == "ItemTransaction") {
    // An item transaction yields one event for each source and each accepted sink. A source of
    // type Item with key Hat and amount 1, paid with a Currency sink of key Coins and amount 50,
    // gives Earn_Item with ItemName Hat and Spend_Coins with value 50, before the suffix.
    for (const auto& source : data.Sources) TrackEntry("Earn_", source, source.Type == "Currency", data);
    for (const auto& sink : data.Sinks) {
      // Sinks of other types are skipped, while sources are sent whatever their type.
      if (sink.Type == "Currency" || sink.Type == "Item")
        TrackEntry("Spend_", sink, sink.Type == "Currency", data);
    }
  }
}

void FirebaseAnalyticsService::TrackEntry(const std::string& prefix,
                                          const TransactionEventParamenterModel& entry, bool isCurrency,
                                          const TransactionEventModel& transaction) {
  // Currencies are told apart by event name, built from the key. Other entries share one event for
  // their type and carry the key as ItemName.
  services::LoggedEvent event{_configuration.WithEventSuffix(prefix + (isCurrency ? entry.Key : entry.Type)),
                              {}};
  if (isCurrency) {
    event.Parameters = {{"value", entry.Amount}};
  } else {
    event.Parameters = {{"ItemName", entry.Key}, {"Value", entry.Amount}};
  }
  // Added after the assignments above, as those replace the whole map.
  event.Parameters["Origin"] = transaction.Origin;
  Send(std::move(event), transaction);
}

}  // namespace moonmill
