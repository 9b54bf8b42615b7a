/*
 * Drives a map spot that opens while the player holds at least one of a matching catalogue item.
 * Initialising connects, draws, and then reports an open spot to the appointments manager. Drawing
 * and reporting both ask for the unlocked state, which searches the catalogue afresh on each call.
 */
#include "progression/appointments/MapSpecialGenerator.h"

#include "core/helpers/LogHelper.h"
#include "data/items/ItemsManager.h"
#include "data/player/PlayerManager.h"
#include "progression/appointments/MapAppointmentsManager.h"

namespace moonmill {

void MapSpecialGenerator::Fields(engine::Archive& archive) {
  MapGenerator::Fields(archive);
  archive("ForSaleMark", ForSaleMark);
}

void MapSpecialGenerator::UpdateProgression() {
  const bool unlocked = IsUnlocked();
  if (ForSaleMark) ForSaleMark->SetActive(!unlocked);
  if (CircleFill) CircleFill->Object().SetActive(unlocked);
  // A spot still for sale passes 0 seconds, whatever its timer says.
  ShowRefill(unlocked ? GetTimeRemaining() : 0);
}

void MapSpecialGenerator::InitializeMapGenerator(engine::Ref<MapMainBuilding> /*ignored*/) {
  Connect();
  UpdateProgression();
  if (_appointmentModel && IsUnlocked()) MapAppointmentsManager::SetAppointmentUnlocked(*_appointmentModel);
}

bool MapSpecialGenerator::IsUnlocked() const {
  const auto item = FindOpeningItem(Id);
  // No matching item means locked, as does a balance of 0.
  return item && PlayerManager::Instance->GetItemBalance(item->ItemName) > 0;
}

std::shared_ptr<BaseItemModel> MapSpecialGenerator::FindOpeningItem(const std::string& spotId) {
  for (const auto& item : ItemsManager::Instance->GetAllItemsOfClass(ItemClasses::MapBuilding)) {
    const engine::Value* spot = item->Data.Find("MapAppointment");
    if (!spot) {
      // An item without the value is logged and passed over; the search goes on to the next.
      LogHelper::LogWarning("Unable to get the map appointment value. Missing configuration value");
    } else if (spot->ToText() == spotId) {
      return item;
    }
  }
  return nullptr;
}

}  // namespace moonmill
