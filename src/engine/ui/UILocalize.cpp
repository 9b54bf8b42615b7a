/*
 * Fills the label on its object with the text of its key, again whenever the key or the table
 * changes.
 */
#include "engine/ui/UILocalize.h"

#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"

namespace engine {

void UILocalize::Fields(Archive& archive) { archive.Asset<TextKey>("Key", _key); }

void UILocalize::Check(std::vector<std::string>& problems) {
  if (!Object().Get<Label>()) problems.emplace_back("a UILocalize needs a Label on its object");
}

void UILocalize::SetKey(std::string key) {
  _key = std::move(key);
  Refresh();
}

void UILocalize::OnEnable() {
  Localization::OnChanged.Add(this, &UILocalize::Refresh);
  // Catches up with tables loaded while it was disabled and not listening.
  Refresh();
}

void UILocalize::OnDisable() { Localization::OnChanged.Remove(this, &UILocalize::Refresh); }

void UILocalize::Refresh() {
  // An empty key leaves the label's text alone.
  if (!_key.empty()) Object().Get<Label>()->SetText(Localization::Get(_key));
}

}  // namespace engine
