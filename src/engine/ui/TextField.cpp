/*
 * Collects typed text while typing is on, and updates the label and placeholder whenever the text
 * or that state is set.
 */
#include "engine/ui/TextField.h"

#include "engine/input/Input.h"

namespace engine {
namespace {

void DropLastCharacter(std::string& text) {
  // In UTF-8 the later bytes of a character start with the bits 10, so a two-byte "é" is removed
  // whole.
  const auto continuesCharacter = [](char byte) { return (byte & 0xC0) == 0x80; };
  while (!text.empty() && continuesCharacter(text.back())) text.pop_back();
  if (!text.empty()) text.pop_back();
}

}  // namespace

void TextField::Fields(Archive& archive) {
  Control::Fields(archive);
  archive("TextLabel", TextLabel);
  archive("Placeholder", Placeholder);
  archive("Text", _text);
}

void TextField::SetText(std::string text) {
  _text = std::move(text);
  Show();
}

void TextField::OnPointerClick(const PointerEvent&) { SetTyping(Usable()); }

void TextField::OnUpdate() {
  if (!_typing) return;
  _text += Input::TypedText();
  if (Input::WentDown(Key::Backspace)) DropLastCharacter(_text);
  // Comes last, so that text typed in the closing frame still counts.
  SetTyping(!Input::WentDown(Key::Enter) && !Input::PointerWentDown());
}

void TextField::SetTyping(bool typing) {
  _typing = typing;
  Show();
}

void TextField::Show() {
  // The cursor goes into the label only, never into the stored text.
  TextLabel->SetText(_typing ? _text + "|" : _text);
  if (Placeholder) Placeholder->SetActive(_text.empty() && !_typing);
}

}  // namespace engine
