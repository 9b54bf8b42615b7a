/*
 * Builds a rig from its JSON file and the files that it is based on. The sources are merged first,
 * so that bones, skins and animations are built from the final set of named entries. Bones come
 * before the other two, which look them up by name and fail if one is missing. Errors travel
 * outward as `ReadError`, and each enclosing step adds its place to the message.
 */
#include "engine/skeleton/RigFile.h"

#include <numeric>

#include "engine/assets/Assets.h"
#include "engine/text/Strings.h"

namespace engine {
namespace {

// Bases and includes nested deeper than this can only be a cycle.
constexpr int MaxRigNesting = 16;
constexpr float DefaultBlendSeconds = 0.12f;

template <class T>
using ByName = OrderedMap<std::string, T>;

// A bone as the file describes it. The parent is still a name here, because it may belong to a
// bone listed later or to one from a base.
struct BoneSource {
  std::string Parent, SpriteName;
  Vec2 At;
  bool Centered = false, Mirror = false;
  BonePose Rest;

  void Fields(Archive& archive) {
    archive("Parent", Parent);
    archive("At", At);
    archive("Sprite", SpriteName);
    archive("Centered", Centered);
    archive("Mirror", Mirror);
    archive("Move", Rest.Move);
    archive("Turn", Rest.Turn);
    archive("Scale", Rest.Scale);
    archive("Alpha", Rest.Alpha);
  }
};

struct AnimationSource {
  // Empty when not given, so that the duration of an included animation can show through.
  std::optional<float> Duration;
  float Blend = DefaultBlendSeconds;
  std::vector<std::string> Includes;
  ByName<float> Events;
  ByName<std::string> Keys;

  void Fields(Archive& archive) {
    archive("Duration", Duration);
    archive("Blend", Blend);
    archive("Include", Includes);
    archive("Events", Events);
    archive("Keys", Keys);
  }
};

struct RigSource {
  std::string Base;
  bool Abstract = false;
  ByName<std::string> Values;
  ByName<BoneSource> Bones;
  ByName<Rig::Skin> Skins;
  ByName<AnimationSource> Animations;

  void Fields(Archive& archive) {
    archive("Base", Base);
    archive("Abstract", Abstract);
    archive("Values", Values);
    archive("Bones", Bones);
    archive("Skins", Skins);
    archive("Animations", Animations);
  }
};

// Replaces whole entries and does not merge their fields: a bone given again in a derived rig
// loses whatever the base said about it, such as its parent.
template <class T>
void Overlay(ByName<T>& under, const ByName<T>& over) {
  for (const auto& [name, item] : over) under[name] = item;
}

// Reads the deepest base first and lays each derived rig over it, so the rig asked for has the
// last word.
RigSource ReadWithBases(const std::string& key, int depth = 0) {
  if (depth > MaxRigNesting) throw ReadError("its bases form a cycle");
  const auto document = Assets::Document(RigPath(key));
  if (!document) throw ReadError("there is no skeleton \"" + key + "\"");
  // Strict, so a misspelt member is an error and not silently ignored.
  auto own = FromValue<RigSource>(*document, {.Strict = true});
  if (own.Base.empty()) return own;

  RigSource merged = ReadWithBases(own.Base, depth + 1);
  Overlay(merged.Values, own.Values);
  Overlay(merged.Bones, own.Bones);
  Overlay(merged.Skins, own.Skins);
  Overlay(merged.Animations, own.Animations);
  return merged;
}

// Looks names up in the merged source, so an include may come from a base rig, and a derived rig
// may replace it.
AnimationSource WithIncludes(const RigSource& source, const std::string& name, int depth = 0) {
  if (depth > MaxRigNesting) throw ReadError("its includes form a cycle");
  const AnimationSource* own = source.Animations.Find(name);
  if (!own) throw ReadError("there is no animation \"" + name + "\" to include");

  // Only the animation's own blend counts; those of its includes are not taken over.
  AnimationSource merged{.Blend = own->Blend};
  const auto add = [&merged](const AnimationSource& layer) {
    if (layer.Duration) merged.Duration = layer.Duration;
    Overlay(merged.Events, layer.Events);
    Overlay(merged.Keys, layer.Keys);
  };
  // Later layers win: with includes lasting 1 and 2 seconds and no duration of its own, the
  // animation lasts 2.
  for (const std::string& included : own->Includes) add(WithIncludes(source, included, depth + 1));
  add(*own);
  return merged;
}

int RequiredBone(const Rig& rig, const std::string& name) {
  const int bone = rig.FindBone(name);
  if (bone < 0) throw ReadError("there is no bone \"" + name + "\"");
  return bone;
}

// With "color" set to "red", "arm_{color}" becomes "arm_red". Values are applied one after
// another, so one may bring in a placeholder that a later one fills.
std::string Filled(std::string text, const ByName<std::string>& values) {
  for (const auto& [name, value] : values) text = Replace(text, "{" + name + "}", value);
  return text;
}

size_t AncestorCount(const Rig& rig, int bone) {
  size_t count = 0;
  for (int above = rig.Bones[bone].Parent; above >= 0; above = rig.Bones[above].Parent) {
    // A proper chain has fewer ancestors than there are bones, so passing that number means that
    // the walk goes round.
    if (++count > rig.Bones.size()) throw ReadError("its bones form a cycle");
  }
  return count;
}

void AddBones(Rig& rig, const RigSource& source) {
  for (const auto& [name, bone] : source.Bones) {
    rig.Bones.push_back(
        {.Name = name,
         .Joint = bone.At,
         .Rest = bone.Rest,
         .SpriteName = Filled(bone.SpriteName, source.Values),
         .SpritePlace = Affine::From(bone.Centered ? bone.At : Vec2{}, 0, {bone.Mirror ? -1.0f : 1.0f, 1})});
  }
  // A second pass, because `RequiredBone` can find a parent only once all bones are in the list.
  for (RigBone& bone : rig.Bones) {
    const std::string& parent = source.Bones.At(bone.Name).Parent;
    if (!parent.empty()) bone.Parent = RequiredBone(rig, parent);
  }
  rig.ParentsFirst.resize(rig.Bones.size());
  std::iota(rig.ParentsFirst.begin(), rig.ParentsFirst.end(), 0);
  std::vector<size_t> depths;
  // The list still runs 0, 1, 2 and so on here, so each depth lands at its bone's own index.
  // Sorting before this would mix them up.
  for (const int bone : rig.ParentsFirst) depths.push_back(AncestorCount(rig, bone));
  // A parent's depth is one less than its child's, so it sorts earlier: depths 2, 0, 1 give the
  // order 1, 2, 0. Bones of equal depth may come in any order.
  std::ranges::sort(rig.ParentsFirst, {}, [&depths](int bone) { return depths[bone]; });
}

void AddSkins(Rig& rig, const RigSource& source) {
  rig.Skins = source.Skins;
  for (auto& [name, skin] : rig.Skins) {
    for (auto& [bone, sprite] : skin) {
      // Called only for the error that it throws when a skin names an unknown bone.
      RequiredBone(rig, bone);
      sprite = Filled(sprite, source.Values);
    }
  }
}

RigAnimation::Curve BuildCurve(const Rig& rig, const std::string& target, const std::string& keys) {
  using enum RigAnimation::Channel;
  static const ByName<RigAnimation::Channel> channels{
      {".move", Move}, {".turn", Turn}, {".scale", Scale}, {".alpha", Alpha}};
  for (const auto& [suffix, channel] : channels) {
    // Matching the end lets a bone's name contain dots: "arm.upper.turn" turns the bone
    // "arm.upper".
    if (!target.ends_with(suffix)) continue;
    return {RequiredBone(rig, target.substr(0, target.size() - suffix.size())), channel,
            KeyCurve::Parse(keys)};
  }
  throw ReadError("a bone has only move, turn, scale and alpha");
}

// Runs a step of the reading, and adds where it was to any fault.
void ReadingAt(const std::string& place, const std::function<void()>& read) {
  // Nested calls build up a path from the outside in, such as "skeletons/hero.json: walk:
  // arm.turn: there is no bone "arm"".
  try {
    read();
  } catch (const ReadError& error) {
    throw ReadError(place + ": " + error.what());
  }
}

RigAnimation BuildAnimation(const Rig& rig, const std::string& name, const AnimationSource& source) {
  if (!source.Duration || *source.Duration < 0) throw ReadError("it needs a duration");
  RigAnimation animation{.Name = name, .Duration = *source.Duration, .Blend = source.Blend};
  for (const auto& [target, keys] : source.Keys) {
    ReadingAt(target, [&] { animation.Curves.push_back(BuildCurve(rig, target, keys)); });
  }
  for (const auto& [event, time] : source.Events) {
    if (time < 0 || time > animation.Duration) throw ReadError("the event \"" + event + "\" lies outside it");
    // Inserting after all cues of the same or an earlier time keeps the list sorted, and leaves
    // simultaneous events in the order of the source.
    const auto later = std::ranges::upper_bound(animation.Events, time, {}, &RigAnimation::Cue::Time);
    animation.Events.insert(later, {time, event});
  }
  return animation;
}

}  // namespace

std::string RigPath(const std::string& key) { return "skeletons/" + key + ".json"; }

Rig ReadRig(const std::string& key) {
  Rig rig;
  ReadingAt(RigPath(key), [&] {
    const RigSource source = ReadWithBases(key);
    AddBones(rig, source);
    AddSkins(rig, source);
    for (const auto& [name, animation] : source.Animations) {
      // Every animation is built, even one that serves only as an include, so each needs a
      // duration of its own or from its includes.
      ReadingAt(name, [&] { rig.Animations[name] = BuildAnimation(rig, name, WithIncludes(source, name)); });
    }
  });
  return rig;
}

bool IsAbstractRig(const std::string& key) {
  const auto document = Assets::Document(RigPath(key));
  // Reads this one document without its bases, so a rig does not become abstract through its base.
  // A missing file or member gives false, and so does anything but a JSON true.
  return document && document->Get("Abstract") == Value(true);
}

}  // namespace engine
