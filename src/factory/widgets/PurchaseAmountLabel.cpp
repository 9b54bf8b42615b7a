/*
 * Follows the dialog's broadcast buy amount and picks the matching localised text.
 */
#include "factory/widgets/PurchaseAmountLabel.h"

#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "factory/widgets/GeneratorDialog.h"

namespace moonmill {

void PurchaseAmountLabel::OnEnable() {
  GeneratorDialog::OnPurchaseQuantityChanged.Add(this, &PurchaseAmountLabel::UpdateLabel);
}

void PurchaseAmountLabel::OnDisable() { GeneratorDialog::OnPurchaseQuantityChanged.RemoveAll(this); }

// Plain counts keep the first key, and both maximum settings share one text. The amount is passed
// to the format for each key; the Label must be on this same object.
void PurchaseAmountLabel::UpdateLabel(int amount) {
  const char* key = "GeneratorsDialogButton_Hire";
  if (amount == PurchaseAmounts::NEXT_RANK) key = "GeneratorsDialogButton_HireNextRank";
  if (amount == PurchaseAmounts::MAX_RANK || amount == PurchaseAmounts::MAX_POSSIBLE)
    key = "GeneratorsDialogButton_HireMax";
  Object().Get<engine::Label>()->SetText(engine::Localization::Format(key, amount));
}

}  // namespace moonmill
