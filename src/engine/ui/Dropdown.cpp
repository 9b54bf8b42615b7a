/*
 * Keeps one choice among texts, and has rows only while the list is open. `Open` copies the
 * template for each option, and `Close` destroys the copies. A click on a row closes the list and
 * goes through `SetValue`, which raises the event only when the choice changes.
 */
#include "engine/ui/Dropdown.h"

#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"

namespace engine {

void Dropdown::Fields(Archive& archive) {
  Control::Fields(archive);
  archive("Caption", Caption);
  archive("List", List);
  archive("ItemTemplate", ItemTemplate);
  archive("Options", _options);
  archive("Value", _value);
  archive("OnValueChanged", OnValueChanged);
  archive.Action("Close", &Dropdown::Close);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
  _options = std::move(options);
  // With value 4 and three new options, the value becomes 2. No event is raised for this.
  _value = Nearest(_value);
  Caption->SetText(SelectedText());
}

void Dropdown::SetValue(int index) {
  if (Nearest(index) == _value) return;
  _value = Nearest(index);
  Caption->SetText(SelectedText());
  OnValueChanged.Raise();
}

std::string Dropdown::SelectedText() const { return _options.empty() ? "" : _options[Nearest(_value)]; }

void Dropdown::OnEnable() {
  Close();
  Caption->SetText(SelectedText());
}

void Dropdown::OnPointerClick(const PointerEvent&) {
  if (Usable()) Open();
}

void Dropdown::Open() {
  // Clears the rows of an earlier opening, which would otherwise stay beneath the new ones.
  Close();
  const int count = static_cast<int>(_options.size());
  for (int index = 0; index < count; ++index) AddRow(index);
  SceneObject& column = *ItemTemplate->Parent();
  column.SetSize({column.Size().X, ItemTemplate->Size().Y * static_cast<float>(count)});
  List->SetActive(true);
}

void Dropdown::AddRow(int index) {
  const Ref<SceneObject> row = Duplicate(*ItemTemplate, ItemTemplate->Parent());
  row->Name = _options[index];
  // Row 0 stays on the template's place; at a height of 80, row 2 goes 160 down.
  row->SetPosition(row->Position() - Vec3{0, row->Size().Y * static_cast<float>(index)});
  row->GetInChildren<Label>(Include::Inactive)->SetText(_options[index]);
  row->Get<Button>()->OnClick.Add(this, [this, index] {
    Close();
    SetValue(index);
  });
  row->SetActive(true);
  _rows.push_back(row);
}

void Dropdown::Close() {
  List->SetActive(false);
  // The member is emptied before the first row is destroyed, so a further `Close` finds no row to
  // destroy twice.
  for (const Ref<SceneObject>& row : std::exchange(_rows, {})) Destroy(row);
}

}  // namespace engine
