#pragma once

#include "engine/scene/Actions.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"

namespace engine {

// A choice among texts; the prefab ui/Dropdown shows how it is put together.
class Dropdown : public Control {
 public:
  Ref<Label> Caption;
  // Active while the list is open.
  Ref<SceneObject> List;
  // An inactive row with a `Button` and a `Label`, copied down its parent once for each option.
  Ref<SceneObject> ItemTemplate;
  Actions OnValueChanged;

  void Fields(Archive& archive) override;

  const std::vector<std::string>& Options() const { return _options; }
  // Keeps the chosen index if it is still there.
  void SetOptions(std::vector<std::string> options);
  int Value() const { return _value; }
  void SetValue(int index);
  // Empty when there are no options.
  std::string SelectedText() const;

  void Open();
  void Close();
  void OnPointerClick(const PointerEvent&) override;

 private:
  void OnEnable() override;
  int Nearest(int index) const { return std::max(0, std::min(index, static_cast<int>(_options.size()) - 1)); }
  void AddRow(int index);

  std::vector<std::string> _options;
  int _value = 0;
  std::vector<Ref<SceneObject>> _rows;
};

}  // namespace engine
