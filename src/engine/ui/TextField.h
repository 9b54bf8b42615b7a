#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/Label.h"

namespace engine {

// One line of typed text. A tap starts the typing; the enter key or a touch elsewhere ends it.
class TextField : public Control {
 public:
  Ref<Label> TextLabel;
  // Active while there is nothing else to show.
  Ref<SceneObject> Placeholder;

  void Fields(Archive& archive) override;

  const std::string& Text() const { return _text; }
  void SetText(std::string text);
  void OnPointerClick(const PointerEvent&) override;

 private:
  void OnEnable() override { SetTyping(false); }
  void OnUpdate() override;
  void SetTyping(bool typing);
  void Show();

  std::string _text;
  bool _typing = false;
};

}  // namespace engine
