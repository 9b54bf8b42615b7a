/*
 * Opens and closes a strip of icons. OpenSelection grows the icons one after another, and Opened
 * then sets the flag that lets CloseSelection work.
 */
#include "workers/cards/ManagerSelection.h"

#include "engine/tween/Tweens.h"
#include "workers/PocklesManager.h"

namespace moonmill {

void ManagerSelection::Fields(engine::Archive& archive) {
  archive("ManagerSelectionPanel", ManagerSelectionPanel);
  archive("ArrowButton", ArrowButton);
  archive("CloseOverlay", CloseOverlay);
  archive("ManagerIcons", ManagerIcons);
  archive.Action("OpenSelection", &ManagerSelection::OpenSelection);
  archive.Action("CloseSelection", &ManagerSelection::CloseSelection);
}

void ManagerSelection::OnEnable() {
  CloseOverlay->SetActive(false);
  PocklesManager::OnPockleChanged.Add(this, &ManagerSelection::CloseSelection);
  OnCloseManagerSelection.Add(this, &ManagerSelection::CloseSelection);
}

void ManagerSelection::OnDisable() {
  PocklesManager::OnPockleChanged.RemoveAll(this);
  OnCloseManagerSelection.RemoveAll(this);
  // Left to run on, it would open the strip of a hidden row.
  _opening.Complete();
  // Must follow the completion above, which runs Opened and so sets the flag that CloseSelection
  // tests.
  CloseSelection();
}

void ManagerSelection::OpenSelection() {
  constexpr float Gap = 0.03f;
  OnCloseManagerSelection.Raise();
  ArrowButton->SetActive(false);
  ManagerSelectionPanel->SetActive(true);
  engine::Sequence opening(this);
  opening.Wait(Gap);
  for (const auto& icon : ManagerIcons) {
    // Inactive icons take no time: three active ones open in 0.03 + 3 x 0.13 = 0.42 seconds.
    if (icon->ActiveSelf()) opening.Then(engine::ScaleTo(icon, 1, 0.1f)).Wait(Gap);
  }
  _opening = opening.OnComplete({this, &ManagerSelection::Opened});
}

void ManagerSelection::Opened() {
  CloseOverlay->SetActive(true);
  _isOpen = true;
}

void ManagerSelection::CloseSelection() {
  // The flag is cleared before the event is raised, so a listener that closes the strip again
  // changes nothing.
  if (!std::exchange(_isOpen, false)) return;
  // Shrinks the icons back so that the next opening can grow them again.
  for (const auto& icon : ManagerIcons) icon->SetScale({});
  OnCloseSelection.Raise();
  CloseOverlay->SetActive(false);
  ArrowButton->SetActive(true);
  ManagerSelectionPanel->SetActive(false);
}

}  // namespace moonmill
