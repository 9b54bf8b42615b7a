/*
 * Moves an object under FrontParent while a listed panel shows, and back to its recorded parent
 * and position afterwards. OnEnable records that home and subscribes to requests by id and to
 * panel events. Panel events count only for manager 0, and each starts a routine that decides at
 * the end of the frame.
 */
#include "shell/dialogs/MoveUIToFront.h"

#include "core/helpers/Lists.h"
#include "core/panels/PanelsEvents.h"
#include "shell/dialogs/PanelManagerInstance.h"

namespace moonmill {

void MoveUIToFront::Fields(engine::Archive& archive) {
  archive("PanelNames", PanelNames);
  archive("Id", Id);
  archive("FrontParent", FrontParent);
}

void MoveUIToFront::BringToFront(const std::string& id) {
  if (id == Id && _parent != FrontParent) Object().SetParent(FrontParent);
}

void MoveUIToFront::PutBack(const std::string& id) {
  if (id != Id || !_parent) return;
  Object().SetParent(_parent);
  // The index counts among the children of the current parent, so it is set after the move.
  Object().SetSiblingIndex(_siblingIndex);
}

void MoveUIToFront::OnEnable() {
  // Enabled again while lifted, it must not take the front for its home.
  if (!_parent || Object().Parent() != FrontParent) {
    _parent = Object().Parent();
    _siblingIndex = Object().SiblingIndex();
  }
  OnBringToFront.Add(this, &MoveUIToFront::BringToFront);
  OnPutBack.Add(this, &MoveUIToFront::PutBack);
  PanelsEvents::OnPanelStartShowing.Add(this, &MoveUIToFront::PanelStartsShowing);
  // This event passes the panel as well, which PanelLeaves does not take.
  PanelsEvents::OnPanelHidden.Add(this, [this](const PanelModel&, int pmId) { PanelLeaves(pmId); });
  PanelsEvents::OnBack.Add(this, &MoveUIToFront::PanelLeaves);
}

void MoveUIToFront::OnDisable() {
  OnBringToFront.RemoveAll(this);
  OnPutBack.RemoveAll(this);
  PanelsEvents::OnPanelStartShowing.RemoveAll(this);
  PanelsEvents::OnPanelHidden.RemoveAll(this);
  PanelsEvents::OnBack.RemoveAll(this);
}

void MoveUIToFront::PanelStartsShowing(const PanelModel& panel, int pmId) {
  if (pmId == 0) StartRoutine(FollowPanel(panel.Config.PanelName));
}

void MoveUIToFront::PanelLeaves(int pmId) {
  if (pmId == 0) StartRoutine(PutBackIfNoPanel());
}

// The name is taken by value because the routine outlives the call that started it. A panel that
// is not listed sends the object home.
engine::Routine MoveUIToFront::FollowPanel(std::string panelName) {
  co_await engine::EndOfFrame();
  if (Holds(PanelNames, panelName)) {
    BringToFront(Id);
  } else {
    PutBack(Id);
  }
}

engine::Routine MoveUIToFront::PutBackIfNoPanel() {
  co_await engine::EndOfFrame();
  // Asked after the wait, so a panel that has become active by the end of the frame keeps the
  // object where it is.
  if (!PanelManagerInstance::Instance->MainPanelManager->GetActivePanel()) PutBack(Id);
}

}  // namespace moonmill
