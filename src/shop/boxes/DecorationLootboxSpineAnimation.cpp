/*
 * Adds a details panel to the two-stage box. When the second stage opens the box, the decoration
 * is found from the entry's sprite key, the labels are filled and the panel grows in after a
 * delay. If the decoration cannot be found, the box still opens, only without details. Completion
 * hides the panel again for the next entry.
 */
#include "shop/boxes/DecorationLootboxSpineAnimation.h"

#include "core/widgets/ShownAmount.h"
#include "engine/base/Names.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Localization.h"
#include "progression/decorations/DecorationsManager.h"

namespace moonmill {

void DecorationLootboxSpineAnimation::Fields(engine::Archive& archive) {
  DoubleStageLootboxSpineAnimation::Fields(archive);
  archive("Details", Details);
  archive("NameLabel", NameLabel);
  archive("RarityLabel", RarityLabel);
  archive("BonusLabel", BonusLabel);
  archive("RarityColors", RarityColors);
  archive("DetailsDelay", DetailsDelay);
}

void DecorationLootboxSpineAnimation::SecondStageBehaviour() {
  DoubleStageLootboxSpineAnimation::SecondStageBehaviour();
  ShowDetails();
}

void DecorationLootboxSpineAnimation::OnComplete() {
  // The box may be put away while the panel is still waiting or growing, so its tweens are stopped
  // before it is hidden.
  engine::KillTweens(&*Details);
  Details->SetActive(false);
  DoubleStageLootboxSpineAnimation::OnComplete();
}

// The entry carries only the prize's picture, which is named after the decoration.
void DecorationLootboxSpineAnimation::ShowDetails() {
  constexpr std::string_view prefix = "item_icon_";
  const std::string& sprite = Entry().SpriteKey;
  // What follows the prefix is the decoration's id: "item_icon_lamp" looks up "lamp". A key with
  // another beginning belongs to no decoration and ends here.
  if (!DecorationsManager::Instance || !sprite.starts_with(prefix)) return;
  const auto model = DecorationsManager::Instance->GetDecorationById(sprite.substr(prefix.size()));
  if (!model) return;

  const std::string rarity = engine::EnumName(model->Rarity);
  NameLabel->SetText(engine::Localization::Get(model->NameKey()));
  RarityLabel->SetText(engine::Localization::Get("DecorationRarity_" + rarity));
  // A rarity beyond the list keeps the label's present colour: with three colours, rarity 3
  // changes nothing.
  if (const auto index = static_cast<size_t>(model->Rarity); index < RarityColors.size())
    RarityLabel->Color = RarityColors[index];
  BonusLabel->SetText(MarkSuffixes(DecorationsManager::Instance->GetDecorationBonusText(*model)));
  // Shrunk to nothing before it is activated, or the panel would stand at full size during the
  // delay.
  Details->SetScale({});
  Details->SetActive(true);
  engine::ScaleTo(*Details, 1, 0.35f).With(engine::Ease::OutBack).After(DetailsDelay);
}

}  // namespace moonmill
