/*
 * Gives the text of one custom data entry of a record, and the record's label for a lootbox. Both
 * functions accept a null record: the first then answers with empty text, the second with nothing.
 */
#include "data/player/PlayerItemModelExtension.h"

#include "core/format/FormatHelper.h"
#include "core/helpers/LogHelper.h"
#include "data/errors/ErrorReportManager.h"
#include "engine/ui/Localization.h"

namespace moonmill {

std::string PlayerItemModelExtension::CustomDataText(const PlayerItemModel* source,
                                                     const std::string& request, bool showDebug) {
  // Each wrong call ends here with the same empty text, so the caller parses it just as it would
  // an entry.
  const auto refuse = [showDebug](const std::string& warning) {
    if (showDebug) ErrorReportManagerExtension::LogWarning(ErrorReportManager::Instance, warning);
    return std::string();
  };
  if (!source) return refuse("Unable to get custom data from item. Null PlayerItemModel instance");
  if (request.empty()) {
    return refuse(engine::Format(
        "Unable to get custom data from '{0}' item (id='{1}'). Null or empty request parameter", source->Name,
        source->Id));
  }
  return source->Data.GetOr(request).ToText();
}

std::optional<std::string> PlayerItemModelExtension::GetItemLocalizationForLootbox(
    const PlayerItemModel* source, bool emptyDescriptionIfSingleItem) {
  if (!source) {
    LogHelper::LogError(
        "Unable to get item localization from the player item model. Null player item model instance.");
    return std::nullopt;
  }
  const int32_t amount = source->AmountRemaining;
  // With the flag set, an amount of 1 gives empty text and 2 gives the label with its count;
  // without it, 1 gives the bare label.
  if (amount <= 0 || (amount == 1 && emptyDescriptionIfSingleItem)) return "";
  const std::string label = engine::Localization::Get(engine::Format("ItemLootbox_{0}", source->Name));
  return amount == 1 ? label : label + " x" + FormatHelper::Instance->FormatNumber(amount);
}

}  // namespace moonmill
