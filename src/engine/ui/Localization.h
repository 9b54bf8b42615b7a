#pragma once

#include <string>
#include <string_view>

#include "engine/base/Event.h"
#include "engine/text/Strings.h"

namespace engine {

// The table of texts by key: the text asset "Localization", a CSV file whose first row names the columns and
// whose first two columns are the key and the text. "\n" in a text is a line break.
class Localization {
 public:
  static inline Event<> OnChanged;

  static bool Exists(const std::string& key);
  // A missing key gives itself, and is logged the first time. The empty key gives the empty text.
  static std::string Get(const std::string& key);
  // Fills "{0}", "{1}"... in the key's text.
  template <class... Arguments>
  static std::string Format(const std::string& key, const Arguments&... arguments) {
    return engine::Format(Get(key), arguments...);
  }

  // Puts a downloaded table's texts over the built-in ones. False, with nothing changed, when it is no table.
  static bool Load(std::string_view csv);
};

// Lets the content check follow a field that holds a key: `archive.Asset<TextKey>("TitleKey", TitleKey)`.
class TextKey {
 public:
  static constexpr std::string_view AssetKind = "text key";
  static bool Exists(const std::string& key) { return Localization::Exists(key); }

  TextKey() = default;
  explicit TextKey(std::string key) : _key(std::move(key)) {}
  const std::string& Name() const { return _key; }

 private:
  std::string _key;
};

}  // namespace engine
