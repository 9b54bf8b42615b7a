/*
 * Answers each eaten piece with a pooled floating text, as long as a limit on recent ones leaves
 * room.
 */
#include "factory/effects/FloatingGlimmetManager.h"

#include "core/widgets/ShownAmount.h"
#include "factory/effects/GlimmetFloatingText.h"
#include "factory/machines/GlimmetGenerator.h"

namespace moonmill {

void FloatingGlimmetManager::OnEnable() {
  GlimmetGenerator::OnGlimmetEaten.Add(this, &FloatingGlimmetManager::GlimmetEaten);
}

void FloatingGlimmetManager::OnDisable() { GlimmetGenerator::OnGlimmetEaten.RemoveAll(this); }

void FloatingGlimmetManager::GlimmetEaten(const std::string&, double price, bool hasMultiplier) {
  if (MaxAmount != -1 && _currentAmount >= MaxAmount) return;
  ++_currentAmount;
  // A slot comes free `Per` seconds after it was taken, whatever the text is doing then. With a
  // limit of 3, a fourth piece within that time shows nothing.
  CallAfter(Per, &FloatingGlimmetManager::SubstractCurrent);

  const auto object = FloatingPool->GetObjectForType("FloatingText", Object());
  if (!object) return;
  const auto text = object->Get<GlimmetFloatingText>();
  // Set in both cases, because a pooled text may still have the look of its last use.
  text->StartingColor = hasMultiplier ? engine::Color::Hex(0xFFEB04) : engine::Color();
  text->StartingSize = hasMultiplier ? 1.5f : 1;
  text->InitializeFloatingText(PriceText(price), FloatingPool);
}

const std::string& FloatingGlimmetManager::PriceText(double price) {
  // An empty cache differs from every price, so the first call builds the text.
  if (_pricedAt != price) {
    _priceText = "<sprite name=points>" + ShownNumber(price);
    _pricedAt = price;
  }
  return _priceText;
}

}  // namespace moonmill
