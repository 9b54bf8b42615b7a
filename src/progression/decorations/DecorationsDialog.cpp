/*
 * Runs the picker for one slot: it slides a panel up, fills it with pooled cards, points the map
 * camera at the slot, and undoes all of this on closing. A phase guards the slides, going from
 * Closed through Opening and Open to Closing and back. Choosing a card only previews it through
 * DecorationsManager, while ChangeDecoration records it, after a confirmation if a unique
 * decoration already stands somewhere. On closing, a preview that was not placed gives way to the
 * recorded decoration.
 */
#include "progression/decorations/DecorationsDialog.h"

#include <algorithm>

#include "core/panels/PanelGameObject.h"
#include "core/panels/PanelsEvents.h"
#include "engine/scene/Engine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Localization.h"
#include "progression/decorations/ChangeDecorationConfirmationDialogGridItem.h"
#include "progression/decorations/DecorationGridItem.h"
#include "progression/decorations/DecorationModelComparer.h"
#include "progression/decorations/DecorationsManager.h"
#include "progression/map/MapPanAndZoom.h"
#include "shell/dialogs/GlimmetConfirmationDialog.h"
#include "shell/navigation/GameStateManager.h"
#include "shell/screen/PoolInstances.h"
#include "shell/screen/UIManager.h"
#include "tutorials/TutorialsManager.h"

namespace moonmill {

namespace {

constexpr float PickerOpenSeconds = 0.4f;
constexpr float PickerOpenDelay = 0.1f;
constexpr float PickerCloseSeconds = 0.3f;
// Where the panel's top edge rests while closed. The opening slide ends at a y equal to the
// panel's height, which brings all of it into view.
constexpr float PickerClosedY = -20;
constexpr int PickerCameraPriority = 100;

}  // namespace

void DecorationsDialog::Fields(engine::Archive& archive) {
  archive("Content", Content);
  archive("Scroll", Scroll);
  archive("TopOverlay", TopOverlay);
  archive("CloseDecoButton", CloseDecoButton);
  archive("BackDecoButton", BackDecoButton);
  archive("SelectDecorationPanel", SelectDecorationPanel);
  archive("GridLayout", GridLayout);
  archive("CloseSmartButton", CloseSmartButton);
  archive.Action("CloseDecorationsDialog", &DecorationsDialog::CloseDecorationsDialog);
}

void DecorationsDialog::OnEnable() {
  GameStateManager::OnGameStateChanged.Add(
      this, [this](GameState state) { Content->SetActive(state == GameState::DECORATION); });
}

void DecorationsDialog::OnDisable() { GameStateManager::OnGameStateChanged.RemoveAll(this); }

float DecorationsDialog::PanelHeight() {
  constexpr float ReferenceHeight = 1920;
  constexpr float ShareOfScreen = 0.46f;
  const float screen = engine::Screen::Height();
  // Screens shorter than 1920 count as 1920, giving 0.46 * 1920 = 883.2. On a taller one the
  // smaller of canvas and screen decides: a canvas of 2100 on a screen of 2400 gives 966.
  return ShareOfScreen *
         (screen < ReferenceHeight ? ReferenceHeight : std::min(UIManager::Instance->CanvasHeight(), screen));
}

void DecorationsDialog::OpenDecorationsDialog(const std::string& decorationIndex,
                                              engine::Ref<engine::SceneObject> followed) {
  // A second call before the picker is fully closed would add another set of cards to the grid and
  // start a competing slide.
  if (_phase != Phase::Closed) return;
  _phase = Phase::Opening;
  _decorationIndex = decorationIndex;
  // A choice left from the previous slot would otherwise be taken for a preview in this one when
  // the picker closes.
  _selectedDecoration.clear();
  const float height = PanelHeight();
  SelectDecorationPanel->SetSize({SelectDecorationPanel->Size().X, height});
  SelectDecorationPanel->SetActive(true);
  Scroll->SetPosition({Scroll->Position().X, 0});
  InstantiateGridItems();

  engine::FadeTo(TopOverlay, 0, PickerOpenSeconds).After(PickerOpenDelay);
  CloseDecoButton->SetActive(false);
  BackDecoButton->SetActive(true);
  // The phase turns to Open only when the slide ends, 0.1 + 0.4 = 0.5 seconds after the call.
  // Until then CloseDecorationsDialog returns at once.
  engine::MoveYTo(SelectDecorationPanel, height, PickerOpenSeconds)
      .With(engine::Ease::OutBack)
      .After(PickerOpenDelay)
      .OnComplete({this, [this] { _phase = Phase::Open; }});
  const auto camera = MapPanAndZoom::Instance->DecorationsCamera;
  camera->Follow = followed;
  camera->Priority = PickerCameraPriority;
  DecorationsManager::OnDecorationSelected.Raise(decorationIndex);
}

void DecorationsDialog::CloseDecorationsDialog() {
  if (_phase != Phase::Open) return;
  _phase = Phase::Closing;
  const std::string inPlace = DecorationsManager::Instance->GetDecorationNameInIndex(_decorationIndex);
  // If the slot holds "a" and "b" was only previewed, "a" is shown again. If "b" was placed, the
  // manager already reports "b" and nothing needs undoing.
  if (!_selectedDecoration.empty() && _selectedDecoration != inPlace) {
    DecorationsManager::Instance->SelectDecoration(_decorationIndex, inPlace);
  }
  MapPanAndZoom::Instance->DecorationsCamera->Priority = 0;
  CloseDecoButton->SetActive(true);
  BackDecoButton->SetActive(false);
  engine::MoveYTo(SelectDecorationPanel, PickerClosedY, PickerCloseSeconds)
      .OnComplete({this, [this] {
                     // The cards stay until the panel is down, so they remain visible during the
                     // slide. The phase becomes Closed last, so a new opening cannot add its cards
                     // while the old ones are still in the grid.
                     PoolGridItems();
                     SelectDecorationPanel->SetActive(false);
                     _phase = Phase::Closed;
                   }});
  engine::FadeTo(TopOverlay, 1, PickerCloseSeconds);
  DecorationsManager::OnDecorationUnselected.Raise();
}

void DecorationsDialog::SelectDecoration(const std::string& decorationId) {
  // Nothing would undo a preview made on the way out.
  if (_phase == Phase::Closing) return;
  // Remembered so that closing can tell whether there is a preview to undo.
  _selectedDecoration = decorationId;
  DecorationsManager::Instance->SelectDecoration(_decorationIndex, decorationId);
}

void DecorationsDialog::ChangeDecoration(const std::string& decorationId) {
  const auto model = DecorationsManager::Instance->GetDecorationById(decorationId);
  // A COMMON decoration, or an id without a model, is placed directly however often it is used. An
  // EPIC one that already stands in a slot leads to the question first.
  if (model && model->IsUnique() &&
      DecorationsManager::Instance->GetDecorationUsedCounter(decorationId) > 0) {
    AskToMove(decorationId);
  } else {
    Place(decorationId);
  }
}

void DecorationsDialog::Place(const std::string& decorationId) {
  DecorationsManager::Instance->ChangeDecoration(_decorationIndex, decorationId);
}

void DecorationsDialog::AskToMove(const std::string& decorationId) {
  // The id is captured by value because the button may be pressed long after this method has
  // returned.
  const auto move = [this, decorationId] {
    // Looked up when the player confirms, not when the question is asked. The old slot is emptied
    // before the new one is filled, so the decoration never stands in two slots and the old slot's
    // bonus is withdrawn first.
    const std::string from = DecorationsManager::Instance->GetIndexWhereDecorationIsPlaced(decorationId);
    if (!from.empty()) DecorationsManager::Instance->ChangeDecoration(from, DecorationsManager::EMPTY_SLOT);
    Place(decorationId);
  };
  const auto fill = [this, decorationId, move](engine::Ref<PanelGameObject> panel) {
    const auto body = std::make_shared<ChangeDecorationConfirmationDialogModel>();
    body->PrefabName = "ChangeDecorationConfirmationDialogGridItem";
    body->SpriteKey = decorationId;
    body->LabelText = engine::Localization::Get("DecorationDialog_ChangeAlreadyDescription");
    const UiButtonModel confirm{
        "GreenButtonSmartBack", {this, move}, engine::Localization::Get("DecorationDialog_RemoveButton")};

    const auto dialog = panel->Object().Get<GlimmetConfirmationDialog>();
    dialog->SetHeader(engine::Localization::Get("DecorationDialog_ChangeAlreadyUsed"));
    dialog->PopulateDialog(body, UIPoolInstance::Instance->UIPool, std::vector{confirm});
  };
  PanelsEvents::ShowPanel("ConfirmationDialog", PanelBehavior::KeepActive, {this, fill});
}

std::vector<DecorationModel> DecorationsDialog::GetSortedDecorations() const {
  auto models = DecorationsManager::Instance->GetDecorations(DecorationSize::MEDIUM);
  // Testing for greater than 0 puts the greatest first, and the stable sort keeps the
  // configuration's order among equals.
  std::ranges::stable_sort(
      models, [](const auto& x, const auto& y) { return DecorationModelComparer::Compare(x, y) > 0; });

  const std::string inPlace = DecorationsManager::Instance->GetDecorationNameInIndex(_decorationIndex);
  const auto current = std::ranges::find(models, inPlace, &DecorationModel::DecorationId);
  if (current != models.end()) {
    // Moves only the slot's present decoration to the front: A, B, C, D with C in place becomes C,
    // A, B, D.
    std::rotate(models.begin(), current, current + 1);
  } else if (TutorialsManager::Instance->IsCompleted("07_Decorations_2")) {
    // The placed id is not in the list, as when the slot is empty, so a made-up entry leads
    // instead. Its id is EMPTY_SLOT, and placing it clears the slot.
    models.insert(models.begin(), {DecorationsManager::EMPTY_SLOT, DecorationRarity::NONE, {}});
  }
  return models;
}

void DecorationsDialog::InstantiateGridItems() {
  for (const DecorationModel& model : GetSortedDecorations()) {
    const auto card =
        UIPoolInstance::Instance->UIPool->GetObjectForType("DecorationGridItem", GridLayout->Object());
    card->Get<DecorationGridItem>()->InitializeDecorationGridItem(model, _decorationIndex, this);
    card->SetActive(true);
  }
  // Done once after the loop, so that the layout takes in all the new cards together.
  GridLayout->Rebuild();
}

// Hands over every child of the grid, so nothing but cards from this pool belongs there.
void DecorationsDialog::PoolGridItems() {
  for (const auto& card : GridLayout->Object().Children()) UIPoolInstance::Instance->UIPool->PoolObject(card);
}

}  // namespace moonmill
