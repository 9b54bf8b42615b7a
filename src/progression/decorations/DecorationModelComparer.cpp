/*
 * Compares two decorations by lock state, then rarity, then translated name, so the ranking can
 * shift with the player's items and language.
 */
#include "progression/decorations/DecorationModelComparer.h"

#include "engine/ui/Localization.h"
#include "progression/decorations/DecorationsManager.h"

namespace moonmill {

int DecorationModelComparer::Compare(const DecorationModel& x, const DecorationModel& y) {
  const bool xLocked = DecorationsManager::Instance->IsDecorationLocked(x.DecorationId);
  if (xLocked != DecorationsManager::Instance->IsDecorationLocked(y.DecorationId)) return xLocked ? -1 : 1;
  // Relies on the order of the enum: RARE (1) is less than EPIC (2).
  if (x.Rarity != y.Rarity) return x.Rarity < y.Rarity ? -1 : 1;
  // The operands are swapped so that the name nearer to A counts as the greater.
  return engine::Localization::Get(y.NameKey()).compare(engine::Localization::Get(x.NameKey()));
}

}  // namespace moonmill
