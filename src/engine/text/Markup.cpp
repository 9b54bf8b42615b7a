/*
 * Turns UTF-8 text with tags into a flat list of items, each carrying its own size, rise and tint.
 * The parser keeps a stack for each of these styles: opening tags push, closing tags pop, and Add
 * copies the tops into a new item. Whatever ApplyTag rejects is kept as plain text, so a stray "<"
 * shows up as typed.
 */
#include "engine/text/Markup.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <utility>

namespace engine {
namespace {

// Counts both brackets, and bounds the search for ">" that every "<" starts.
constexpr size_t LongestTag = 128;
constexpr float LongestLength = 10000;
constexpr char32_t ReplacementCharacter = 0xFFFD;

// Needs text that is not empty, and takes at least one byte, so Parse always moves on.
char32_t TakeCodePoint(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;
  if (lead < 0xC0 || lead >= 0xF8) return ReplacementCharacter;
  const int following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
  // Keeps the payload bits of the lead byte. For E2 82 AC, two bytes follow, the mask is 0x0F, and
  // the code grows from 0x2 to 0x82 to 0x20AC.
  char32_t code = lead & (0x3F >> following);
  for (int i = 0; i < following; ++i) {
    // The offending byte is not taken, so it is read next as the start of a character.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return ReplacementCharacter;
    code = code << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  return code;
}

std::string_view WithoutQuotes(std::string_view value) {
  // The size check keeps a lone quote from counting as both ends.
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
    return value.substr(1, value.size() - 2);
  return value;
}

std::optional<float> ParseTagLength(std::string_view value, float fontSize) {
  // std::from_chars does not accept a plus sign.
  if (value.starts_with('+')) value.remove_prefix(1);
  float number = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
  // Written as a negation so that NaN, which std::from_chars can return, is refused too.
  if (error != std::errc() || !(std::abs(number) <= LongestLength)) return std::nullopt;
  const std::string_view unit = value.substr(end - value.data());
  if (unit.empty() || unit == "px") return number;
  // At a font size of 40, "1.5em" gives 60 and "50%" gives 20.
  if (unit == "em") return number * fontSize;
  if (unit == "%") return number * fontSize / 100;
  return std::nullopt;
}

std::optional<Color> ParseTagColor(std::string_view value) {
  static constexpr std::pair<std::string_view, std::string_view> Named[] = {
      {"white", "#FFFFFF"}, {"black", "#000000"}, {"red", "#FF0000"},    {"green", "#00FF00"},
      {"blue", "#0000FF"},  {"cyan", "#00FFFF"},  {"yellow", "#FFFF00"}, {"orange", "#FF8000"}};
  for (const auto& [name, hex] : Named) {
    if (value == name) value = hex;
  }
  if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9)) return std::nullopt;
  uint32_t bits = 0;
  // The whole value must be digits: parsing "#12G456" stops at the G and is refused.
  if (std::from_chars(value.data() + 1, value.data() + value.size(), bits, 16).ptr !=
      value.data() + value.size()) {
    return std::nullopt;
  }
  // With nine characters the last two are the alpha: "#FF000080" is red at 128 / 255, about half.
  return value.size() == 7 ? Color::Hex(bits) : Color::Hex(bits >> 8, static_cast<float>(bits & 0xFF) / 255);
}

// Serves for one text, as Parse moves the items out. The bottom entry of each stack is the default
// style and is never popped.
class MarkupParser {
 public:
  explicit MarkupParser(float fontSize) : _fontSize(fontSize), _sizes{fontSize} {}

  std::vector<MarkupItem> Parse(std::string_view text) {
    while (!text.empty()) {
      if (text.front() == '<') {
        const size_t close = text.substr(0, LongestTag).find('>');
        if (close != std::string_view::npos && ApplyTag(text.substr(1, close - 1))) {
          text.remove_prefix(close + 1);
          continue;
        }
      }
      const char32_t code = TakeCodePoint(text);
      // Without the carriage return, a Windows line ending becomes a single newline.
      if (code != '\r') Add(MarkupItem::Kind::Character).Code = code == '\t' ? ' ' : code;
    }
    return std::move(_items);
  }

 private:
  MarkupItem& Add(MarkupItem::Kind kind) {
    MarkupItem& item = _items.emplace_back();
    item.Type = kind;
    item.Size = _sizes.back();
    item.Rise = _rises.back();
    item.Tint = _tints.back();
    return item;
  }

  // Returns true even with nothing open, so a surplus closing tag vanishes instead of being shown.
  template <typename T>
  static bool Close(std::vector<T>& open) {
    if (open.size() > 1) open.pop_back();
    return true;
  }

  bool ApplyTag(std::string_view tag) {
    if (tag == "/color") return Close(_tints);
    if (tag == "/size") return Close(_sizes);
    if (tag == "/voffset") return Close(_rises);

    const size_t equals = tag.find('=');
    if (equals == std::string_view::npos) return false;
    const std::string_view name = tag.substr(0, equals);
    const std::string_view value = WithoutQuotes(tag.substr(equals + 1));
    // The name is everything before the equals sign, hence the space in it.
    if (name == "sprite name") {
      Add(MarkupItem::Kind::Sprite).SpriteName = value;
      return true;
    }
    if (name == "color") {
      const std::optional<Color> color = ParseTagColor(value);
      if (color) _tints.push_back(color);
      return color.has_value();
    }

    const std::optional<float> length = ParseTagLength(value, _fontSize);
    if (!length) return false;
    if (name == "size") {
      const bool relative = value.starts_with('+') || value.starts_with('-');
      // Signed sizes count from the base font size, not from the enclosing tag: at 40, "+10" gives
      // 50 even inside a "50%". Negative results become 0.
      _sizes.push_back(std::max(0.0f, relative ? _fontSize + *length : *length));
    } else if (name == "voffset") {
      _rises.push_back(*length);
    } else if (name == "space") {
      // For a space, Size holds its width instead of a font size, and may be negative.
      Add(MarkupItem::Kind::Space).Size = *length;
    } else {
      return false;
    }
    return true;
  }

  float _fontSize;
  std::vector<float> _sizes;
  std::vector<float> _rises{0};
  std::vector<std::optional<Color>> _tints{std::nullopt};
  std::vector<MarkupItem> _items;
};

}  // namespace

std::vector<MarkupItem> ParseMarkup(std::string_view text, float fontSize) {
  return MarkupParser(fontSize).Parse(text);
}

}  // namespace engine
