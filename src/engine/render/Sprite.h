#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/render/Texture.h"

namespace engine {

// Nine-slice borders in design pixels.
struct SpriteBorder {
  float Left = 0, Bottom = 0, Right = 0, Top = 0;

  bool operator==(const SpriteBorder&) const = default;
};

// A light handle to a picture of the content, by name. An empty one has no size and no picture.
class Sprite {
 public:
  static constexpr std::string_view AssetKind = "sprite";
  static bool Exists(const std::string& name);
  static std::vector<std::shared_ptr<const Texture>> Atlases();

  Sprite() = default;
  // A missing sprite is logged once and draws as a plain square.
  explicit Sprite(const std::string& name);

  const std::string& Name() const { return Data().Name; }
  // In design pixels.
  Vec2 Size() const { return Data().Size; }
  Vec2 Pivot() const { return Data().Pivot; }
  SpriteBorder Border() const { return Data().Border; }
  float PixelsPerUnit() const { return Data().PixelsPerUnit; }
  const TextureRegion& Region() const { return Data().Region; }
  // A rectangle of that size with the sprite's pivot at the origin.
  Rect AroundPivot(Vec2 size) const { return {-size * Pivot(), size - size * Pivot()}; }

  explicit operator bool() const { return _entry != nullptr; }
  bool operator==(const Sprite&) const = default;

 private:
  class Catalogue;
  struct Entry {
    std::string Name;
    Vec2 Size;
    Vec2 Pivot{0.5f, 0.5f};
    SpriteBorder Border;
    float PixelsPerUnit = 100;
    std::shared_ptr<const Texture> Atlas;
    TextureRegion Region;
  };

  static const Entry Nothing;
  const Entry& Data() const { return _entry ? *_entry : Nothing; }

  std::shared_ptr<const Entry> _entry;
};

}  // namespace engine
