/*
 * Writes an entry's id and amount into two labels.
 */
#include "shop/sequence/BaseRevealGridItem.h"

#include "core/helpers/LogHelper.h"

namespace moonmill {

void BaseRevealGridItem::Fields(engine::Archive& archive) {
  archive("Name", Name);
  archive("Amount", Amount);
}

// Goes through the virtual setters, so a subclass can change how either text is shown without
// replacing this method.
void BaseRevealGridItem::Populate(const std::string& id, double value) {
  SetName(id);
  SetAmount(engine::Value(value).ToText());
}

void BaseRevealGridItem::Write(engine::Ref<engine::Label> label, const std::string& text) {
  // A missing label is logged and skipped.
  if (!label) return LogHelper::LogError("Unable to set name. Null inspector reference");
  label->SetText(text);
}

}  // namespace moonmill
