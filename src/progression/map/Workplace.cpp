/*
 * Shows or hides a workplace's content and, on activation, brings Gobbert and the camera to it.
 * The state stored by the refresh decides whether later game state changes matter: an active place
 * hides its content and Gobbert during decoration and shows them otherwise.
 */
#include "progression/map/Workplace.h"

#include "core/helpers/LogHelper.h"
#include "progression/map/GobbertMap.h"
#include "progression/map/MapPanAndZoom.h"

namespace moonmill {

void Workplace::Fields(engine::Archive& archive) {
  archive("PocklePosition", PocklePosition);
  archive("Content", Content);
  archive.Action("RefreshWorkplace", &Workplace::RefreshWorkplace);
}

void Workplace::RefreshWorkplace(bool active) {
  _active = active;
  ShowContent(active);
  if (!active) return;
  if (PocklePosition) {
    GobbertMap::Instance->SetGobbertPosition(PocklePosition->WorldPosition());
  } else {
    LogHelper::LogWarning("Unable to refresh gobbert position. Null inspector reference");
  }
  MapPanAndZoom::Instance->CenterOnPosition(Object().WorldPosition());
}

void Workplace::OnGameStateChanged(GameState state) {
  // Without this, any state but decoration would show an inactive place's content again.
  if (!_active) return;
  ShowContent(state != GameState::DECORATION);
  GobbertMap::Instance->Object().SetActive(state != GameState::DECORATION);
}

void Workplace::ShowContent(bool shown) {
  if (Content) {
    Content->SetActive(shown);
  } else {
    LogHelper::LogWarning("Unable to refresh workplace content. Null inspector reference");
  }
}

}  // namespace moonmill
