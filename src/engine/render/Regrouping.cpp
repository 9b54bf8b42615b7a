#include "engine/render/Regrouping.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// How many groups back a command looks for one to join.
constexpr size_t GroupsSearched = 48;

// Whole pixels, with a pixel to spare on each side for what filtering and edges touch.
struct PixelBox {
  float Left = 0, Bottom = 0, Right = -1, Top = -1;

  bool Empty() const { return Right < Left; }
  bool Touches(const PixelBox& other) const {
    return !Empty() && !other.Empty() && Left < other.Right && other.Left < Right && Bottom < other.Top &&
           other.Bottom < Top;
  }
  void Include(const PixelBox& other) {
    if (other.Empty()) return;
    if (Empty()) {
      *this = other;
      return;
    }
    Left = std::min(Left, other.Left);
    Bottom = std::min(Bottom, other.Bottom);
    Right = std::max(Right, other.Right);
    Top = std::max(Top, other.Top);
  }
};

PixelBox BoxOf(const DrawList& list, const DrawCommand& command) {
  PixelBox box;
  for (uint32_t at = command.FirstIndex; at < command.FirstIndex + command.IndexCount; ++at) {
    const Vertex& vertex = list.Vertices()[list.Indices()[at]];
    box.Include({vertex.X, vertex.Y, vertex.X, vertex.Y});
  }
  if (box.Empty()) return box;
  return {std::floor(box.Left) - 1, std::floor(box.Bottom) - 1, std::ceil(box.Right) + 1,
          std::ceil(box.Top) + 1};
}

bool DrawsAlike(const DrawCommand& a, const DrawCommand& b) {
  return a.TextureCount == b.TextureCount && a.Textures == b.Textures && a.Effect == b.Effect &&
         a.Stencil == b.Stencil && a.Clip == b.Clip;
}

struct Group {
  DrawCommand Command;
  std::vector<std::pair<uint32_t, uint32_t>> Ranges;
  // One for each command, so that what passes the group may fall between them.
  std::vector<PixelBox> Boxes;
  // Nothing passes it: it clears the stencil.
  bool Fixed = false;

  bool Touches(const PixelBox& box) const {
    return std::ranges::any_of(Boxes, [&](const PixelBox& mine) { return mine.Touches(box); });
  }
};

}  // namespace

std::vector<DrawCommand> Regroup(const DrawList& list, std::span<const DrawCommand> commands,
                                 std::vector<uint32_t>& indices) {
  std::vector<Group> groups;
  for (const DrawCommand& command : commands) {
    const PixelBox box = BoxOf(list, command);
    Group* joined = nullptr;
    if (!command.ClearsStencil) {
      const size_t oldest = groups.size() > GroupsSearched ? groups.size() - GroupsSearched : 0;
      for (size_t at = groups.size(); at-- > oldest;) {
        Group& group = groups[at];
        // The earliest that it can reach, so that what comes after it can reach the same groups.
        if (DrawsAlike(group.Command, command)) joined = &group;
        if (group.Fixed || group.Touches(box)) break;
      }
    }
    if (!joined) {
      joined = &groups.emplace_back(Group{command, {}, {}, command.ClearsStencil});
    }
    joined->Ranges.emplace_back(command.FirstIndex, command.IndexCount);
    joined->Boxes.push_back(box);
  }

  std::vector<DrawCommand> result;
  result.reserve(groups.size());
  const std::vector<uint32_t>& source = list.Indices();
  for (Group& group : groups) {
    DrawCommand& command = result.emplace_back(group.Command);
    command.FirstIndex = static_cast<uint32_t>(indices.size());
    for (const auto& [first, count] : group.Ranges) {
      indices.insert(indices.end(), source.begin() + first, source.begin() + first + count);
    }
    command.IndexCount = static_cast<uint32_t>(indices.size()) - command.FirstIndex;
  }
  return result;
}

}  // namespace engine
