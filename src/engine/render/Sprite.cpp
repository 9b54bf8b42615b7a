#include "engine/render/Sprite.h"

#include <algorithm>
#include <array>
#include <unordered_map>

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/scene/System.h"

namespace engine {
namespace {

constexpr Vec2 MissingSpriteSize{64, 64};

template <size_t Count>
std::array<float, Count> ReadNumbers(const Value& list) {
  // The length must match exactly, as a shorter list would leave zeros that pass for real numbers.
  if (list.Items().size() != Count) throw ReadError("sprites.json holds a list of the wrong length");
  std::array<float, Count> numbers{};
  for (size_t i = 0; i < Count; ++i) numbers[i] = static_cast<float>(list.Items()[i].AsDouble());
  return numbers;
}

}  // namespace

class Sprite::Catalogue {
 public:
  Catalogue() {
    const std::optional<std::string> text = Assets::Read("sprites.json");
    // Without the file the catalogue stays empty, and every name asked for gets the fallback.
    if (!text) return;
    const Value sprites = ParseJson(*text);
    for (const auto& [name, description] : sprites.Members()) _entries[name] = Read(name, description);
  }

  bool Has(const std::string& name) const { return _entries.contains(name); }

  // The atlases come in no particular order.
  std::vector<std::shared_ptr<const Texture>> Atlases() const {
    std::vector<std::shared_ptr<const Texture>> atlases;
    for (const auto& [file, atlas] : _atlases) atlases.push_back(atlas);
    return atlases;
  }

  std::shared_ptr<const Entry> Get(const std::string& name) {
    if (const auto found = _entries.find(name); found != _entries.end()) return found->second;
    if (const auto found = _missing.find(name); found != _missing.end()) return found->second;
    const auto fallback = std::make_shared<Entry>();
    fallback->Name = name;
    fallback->Size = MissingSpriteSize;
    // Kept apart from the real entries, so that Has still denies the name, and found on the next
    // request, so that the error is logged once.
    _missing[name] = fallback;
    LogError("There is no sprite '" + name + "'");
    return fallback;
  }

 private:
  std::shared_ptr<const Entry> Read(const std::string& name, const Value& description) {
    const std::string& file = description.Get("Atlas").AsText();
    // The first sprite of an atlas finds a null pointer here and fills it in through the
    // reference. Its "Repeat" decides for the whole atlas, as that of later sprites is not read.
    std::shared_ptr<Texture>& atlas = _atlases[file];
    if (!atlas) {
      atlas = std::make_shared<Texture>();
      atlas->Key = Assets::Locate("atlases/" + file);
      atlas->Repeat = description.Get("Repeat").AsBool();
    }
    const auto [x, y, width, height] = ReadNumbers<4>(description.Get("Rect"));
    const auto [left, bottom, right, top] = ReadNumbers<4>(description.Get("Slice"));
    if (const Value* opaque = description.Find("Opaque")) {
      // Position and size become two corners: 10, 20, 30, 40 gives (10, 20) and (40, 60).
      const auto [opaqueX, opaqueY, opaqueWidth, opaqueHeight] = ReadNumbers<4>(*opaque);
      // A sprite of several names is listed under each, and its rectangle is kept once.
      atlas->OpaqueTexels.Add({{opaqueX, opaqueY}, {opaqueX + opaqueWidth, opaqueY + opaqueHeight}});
    }
    // The region holds a bare pointer to the atlas, and the entry's shared pointer beside it keeps
    // that valid.
    return std::make_shared<Entry>(Entry{.Name = name,
                                         .Size = FromValue<Vec2>(description.Get("Size")),
                                         .Pivot = FromValue<Vec2>(description.Get("Pivot")),
                                         .Border = {left, bottom, right, top},
                                         .PixelsPerUnit = FromValue<float>(description.Get("PixelsPerUnit")),
                                         .Atlas = atlas,
                                         .Region = {atlas.get(), x, y, width, height}});
  }

  std::unordered_map<std::string, std::shared_ptr<Texture>> _atlases;
  std::unordered_map<std::string, std::shared_ptr<const Entry>> _entries;
  std::unordered_map<std::string, std::shared_ptr<const Entry>> _missing;
};

const Sprite::Entry Sprite::Nothing{};

bool Sprite::Exists(const std::string& name) { return SystemOf<Catalogue>().Has(name); }

std::vector<std::shared_ptr<const Texture>> Sprite::Atlases() { return SystemOf<Catalogue>().Atlases(); }

// An empty name skips the catalogue, so it logs nothing. Handles compare by entry, so two made
// from the same name are equal.
Sprite::Sprite(const std::string& name) : _entry(name.empty() ? nullptr : SystemOf<Catalogue>().Get(name)) {}

}  // namespace engine
