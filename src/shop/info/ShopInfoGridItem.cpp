/*
 * Fills one entry of a bundle with an icon, a localized text and a plus sign, then tilts it by its
 * place among its siblings. The angle set in the scene is remembered on the first pass and put
 * back on disable, so an entry that is used again starts from the same tilt.
 */
#include "shop/info/ShopInfoGridItem.h"

#include "core/helpers/LogHelper.h"
#include "data/sprites/SpriteManagerExtension.h"
#include "progression/LoadIcon.h"
#include "shop/cards/ShopParts.h"

namespace moonmill {

namespace {

// Any other kind of entry, and null, gives an empty name, which leaves only the prefix as the text
// key.
std::string NameOfEntry(const DropableModel* entry) {
  if (const auto* item = dynamic_cast<const DropableItemModel*>(entry)) return item->ItemName;
  if (const auto* currency = dynamic_cast<const DropableCurrencyModel*>(entry)) return currency->CurrencyKey;
  return "";
}

}  // namespace

void ShopInfoGridItem::Fields(engine::Archive& archive) {
  archive("Content", Content);
  archive("PlusImageContainer", PlusImageContainer);
  archive("RewardImage", RewardImage);
  archive("RewardText", RewardText);
}

void ShopInfoGridItem::Initialize(const DropableModel* dropableModel, bool isFirstItem) {
  LoadIcon(RewardImage, SpriteManagerExtension::GetDropableIconName(dropableModel));
  ShopParts::Localize(RewardText, "ShopInfoGridItem_" + NameOfEntry(dropableModel),
                      "Unable to set for the reward. Null inspector reference");
  Lean();
  ShopParts::Show(PlusImageContainer, !isFirstItem, "Unable to refresh plus icon. Null inspector reference");
}

void ShopInfoGridItem::Lean() {
  if (!Content) return LogHelper::LogWarning("Unable to set the orientation. Null rect transform instance");
  // Read only once, because a later read could pick up an angle that is already negated. With 5
  // degrees, sibling 0 gets 5 and sibling 1 gets -5.
  if (!_originalAngle) _originalAngle = Content->Rotation();
  Content->SetRotation(Object().SiblingIndex() % 2 == 1 ? -*_originalAngle : *_originalAngle);
}

void ShopInfoGridItem::OnDisable() {
  if (Content && _originalAngle) Content->SetRotation(*_originalAngle);
}

}  // namespace moonmill
