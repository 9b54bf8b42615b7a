/*
 * Turns a transaction result into the ordered entries that the reveal panel plays.
 * BuildRevealQueue walks the currencies, items and custom results, and a local builder makes
 * entries from an animation name, a sprite and a text. A replacement found under the currency's,
 * item's or custom result's key wins over the default; the grouped cards take only an animation
 * from the replacements.
 */
#include "shop/reveal/RevealQueue.h"

#include "core/helpers/LogHelper.h"
#include "core/widgets/ShownAmount.h"
#include "data/items/BaseItemModel.h"
#include "data/player/GlimmetPlayerManager.h"
#include "data/sprites/SpriteManagerExtension.h"
#include "engine/serial/NumberText.h"
#include "engine/ui/Localization.h"
#include "shop/reveal/GlimmetRevealEntryModel.h"

namespace moonmill {
namespace {

constexpr float CurrencyTextOffset = 30;

class RevealQueueBuilder {
 public:
  RevealQueue Queue;

  RevealQueueBuilder(const RevealReplacements& texts, const RevealReplacements& animations)
      : _texts(texts), _animations(animations) {}

  void AddCurrency(const std::string& key, int32_t amount) {
    // An amount of 1 gets no text, while 5 gets "x" followed by the shown number. A replacement
    // text is used whatever the amount.
    Add({AnimationFor(key), SpriteManagerExtension::GetCurrencyIconName(key),
         _texts.GetOr(key, amount < 2 ? "" : Times(amount)), key, CurrencyTextOffset});
  }

  void AddPockles(const PlayerItemList& cards) {
    const auto group = std::make_shared<GlimmetRevealPockleEntryModel>();
    int32_t total = 0;
    for (const PlayerItemModel& card : cards) {
      // Cards with an amount of zero or less add neither a card nor anything to the total.
      if (card.AmountRemaining < 1) continue;
      // The lifetime amount includes this grant.
      const bool isNew =
          GlimmetPlayerManager::Instance->GetItemLifetimeAmount(card.Name) <= card.AmountRemaining;
      // A card is new when its lifetime amount is no more than this grant: 3 granted with a
      // lifetime of 3 is new, but with a lifetime of 5 it is not, as 2 came earlier.
      group->Add(card.Name, SpriteManagerExtension::GetPlayerItemIconName(card), isNew, card.AmountRemaining);
      total = engine::AddClamped(total, card.AmountRemaining);
    }
    group->SetTotalAmountToPull(total);
    group->SetAnimationName(AnimationFor("pockle", GlimmetRevealPanel::MultiplePocklesBoxAnimationName));
    // Pushed directly, because Add copies its argument as the base entry type and would cut off
    // the cards held by the group.
    Queue.push_back(group);
  }

  void AddItem(const PlayerItemModel& item) {
    const char* box = item.Class == ItemClasses::Decoration ? GlimmetRevealPanel::DecorationBoxAnimationName
                                                            : GlimmetRevealPanel::BaseAnimationName;
    // Find tells a missing replacement from an empty one: an empty text is used as it is and
    // leaves the item without a label. ItemText, with its localization lookup, runs only when
    // there is no replacement.
    const std::string* text = _texts.Find(item.Name);
    Add({AnimationFor(item.Name, box), SpriteManagerExtension::GetPlayerItemIconName(item),
         text ? *text : ItemText(item)});
  }

  void AddCustomResult(const std::string& key, const engine::Value& value) {
    // Keys other than the three tested here add nothing to the queue.
    if (key == "points") {
      // Unlike a currency, points show their multiplier even for 1. A value that does not parse as
      // a number counts as 0.
      Add({AnimationFor(key), SpriteManagerExtension::GetCurrencyIconName(key),
           _texts.GetOr(key, Times(engine::ParseDouble(value.ToText()).value_or(0))), key});
    } else if (key == "speedup") {
      AddBonus(key, "item_icon_speedup", "Missing custom localization for the speed up reveal dialog");
    } else if (key == "production") {
      AddBonus(key, "item_icon_production", "Missing custom localization for the production reveal dialog");
    }
  }

 private:
  static std::string Times(double amount) { return "x" + ShownNumber(amount); }

  static std::string ItemText(const PlayerItemModel& item) {
    // Below 1 the text is empty, 1 gives the label alone, and 3 gives the label, a space and the
    // multiplier.
    if (item.AmountRemaining < 1) return "";
    const std::string label = engine::Localization::Get(engine::Format("ItemLootbox_{0}", item.Name));
    return item.AmountRemaining > 1 ? label + " " + Times(item.AmountRemaining) : label;
  }

  void AddBonus(const std::string& key, const char* spriteKey, const char* errorWithoutText) {
    // A bonus has no default text to fall back on, so a missing one is logged, but the entry is
    // queued all the same.
    if (!_texts.Contains(key)) LogHelper::LogError(errorWithoutText);
    Add({AnimationFor(key), spriteKey, _texts.GetOr(key)});
  }

  std::string AnimationFor(const std::string& key,
                           const char* usual = GlimmetRevealPanel::BaseAnimationName) const {
    return _animations.GetOr(key, usual);
  }

  void Add(const GlimmetRevealEntryModel& entry) {
    Queue.push_back(std::make_shared<GlimmetRevealEntryModel>(entry));
  }

  // Both maps are held by reference and must outlive the builder, which BuildRevealQueue keeps
  // only for one call.
  const RevealReplacements& _texts;
  const RevealReplacements& _animations;
};

}  // namespace

RevealQueue BuildRevealQueue(const TransactionResultModel& result, const RevealReplacements& texts,
                             const RevealReplacements& animations) {
  RevealQueueBuilder builder(texts, animations);
  for (const auto& [key, amount] : result.Currencies) {
    if (!key.empty()) builder.AddCurrency(key, amount);
  }

  PlayerItemList cards;
  PlayerItemList others;
  for (const PlayerItemModel& item : result.Items) {
    // Splitting the cards off lets them share one entry ahead of the other items, whatever their
    // order in the result: card, item, card becomes the card group and then the item. Items
    // without a name are dropped.
    if (!item.Name.empty()) (item.Class == ItemClasses::Pockle ? cards : others).push_back(item);
  }
  if (!cards.empty()) builder.AddPockles(cards);
  for (const PlayerItemModel& item : others) builder.AddItem(item);

  for (const auto& [key, custom] : result.CustomResult) {
    if (const auto* value = std::get_if<engine::Value>(&custom)) builder.AddCustomResult(key, *value);
  }
  return builder.Queue;
}

}  // namespace moonmill
