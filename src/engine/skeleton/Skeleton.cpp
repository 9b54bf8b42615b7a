/*
 * Plays a rig's animations on an object and draws one textured polygon for each visible bone.
 * Animations are asked for by name, and the first name that the rig has also registers the
 * component with SkeletonSystem, which from then on calls Advance to move the track's time.
 * Drawing is separate from time: Draw and BonePlace sample the track afresh into _pose and
 * _placed. SetData and SetSkin empty the sprite list, and the next Draw fills it again through
 * Dress.
 */
#include "engine/skeleton/Skeleton.h"

#include "engine/base/Log.h"
#include "engine/render/DrawList.h"
#include "engine/skeleton/SkeletonSystem.h"
#include "engine/text/Strings.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

// A joint 250 rig pixels from the origin lies 2.5 units away in the world, but stays 250 away on a
// canvas.
constexpr float RigPixelsPerWorldUnit = 100;

float RigUnitsPerPixel(bool inWorld) { return inWorld ? 1 / RigPixelsPerWorldUnit : 1; }

}  // namespace

void Skeleton::Fields(Archive& archive) {
  Drawable::Fields(archive);
  archive("Data", _data);
  archive("Skin", _skin);
  archive("Animation", _firstAnimation);
  archive("Loop", _loopFirst);
  archive("TimeScale", TimeScale);
  archive("UnscaledTime", UnscaledTime);
  archive.Action("PlayOnce", &Skeleton::PlayOnce);
  archive.Action("PlayLooping", &Skeleton::PlayLooping);
}

void Skeleton::Check(std::vector<std::string>& problems) {
  const size_t before = problems.size();
  _data.Check(problems);
  // Goes no further after a fault in the data, because TheRig() would read a faulty file again and
  // throw.
  if (!_data || problems.size() > before) return;
  if (!_firstAnimation.empty() && !HasAnimation(_firstAnimation)) {
    problems.push_back(Format("The skeleton {0} has no animation \"{1}\"", _data.Name(), _firstAnimation));
  }
  if (!_skin.empty() && !TheRig().Skins.Contains(_skin)) {
    problems.push_back(Format("The skeleton {0} has no skin \"{1}\"", _data.Name(), _skin));
  }
}

void Skeleton::OnCreate() {
  // An animation set before creation wins over the one named in the data.
  if (!_track.Current() && HasAnimation(_firstAnimation)) SetAnimation(_firstAnimation, _loopFirst);
}

const Rig& Skeleton::TheRig() const {
  if (!_rig) _rig = _data.Load();
  return *_rig;
}

void Skeleton::SetData(SkeletonData data) {
  // Loads before anything changes, so a ReadError leaves the old data, rig and track as they were.
  _rig = data.Load();
  _data = std::move(data);
  _track.Clear();
  _sprites.clear();
}

std::optional<SkeletonTrack::Entry> Skeleton::Prepare(const std::string& name, bool loop,
                                                      Callback<> onComplete) {
  const RigAnimation* animation = TheRig().Animations.Find(name);
  if (!animation) {
    // Data that is still loading is no fault of the content.
    Log(_data ? LogLevel::Error : LogLevel::Warning,
        Format("The skeleton \"{0}\" of {1} has no animation \"{2}\"", _data.Name(), Object().Path(), name));
    return std::nullopt;
  }
  // The flag is set once and stays set: a second Add would advance this skeleton twice a frame.
  if (!std::exchange(_ticking, true)) SystemOf<SkeletonSystem>().Add(this);
  // The pointer addresses the animation but shares ownership of the whole rig, so entries outlive
  // a change of data. TheRig() above has already filled _rig.
  return SkeletonTrack::Entry{{_rig, animation}, loop, std::move(onComplete)};
}

void Skeleton::SetAnimation(const std::string& name, bool loop, Callback<> onComplete) {
  if (auto entry = Prepare(name, loop, std::move(onComplete))) _track.Set(std::move(*entry), TheRig());
}

void Skeleton::QueueAnimation(const std::string& name, bool loop, Callback<> onComplete) {
  if (auto entry = Prepare(name, loop, std::move(onComplete))) _track.Queue(std::move(*entry), TheRig());
}

void Skeleton::ClearAnimation() { _track.Clear(); }

void Skeleton::Advance() {
  // A handler may swap the data.
  const auto rig = _rig;
  // _rig is set by now, since Prepare loads it before registering. A TimeScale of 0.5 turns a
  // frame of 0.02 s into 0.01 s; at zero or below the track stands still.
  _track.Advance((UnscaledTime ? Time::UnscaledDelta() : Time::Delta()) * TimeScale, *rig, OnEvent,
                 OnComplete);
}

bool Skeleton::SetSkin(const std::string& name) {
  if (!TheRig().Skins.Contains(name)) {
    LogWarning(Format("The skeleton \"{0}\" has no skin \"{1}\"", _data.Name(), name));
    return false;
  }
  _skin = name;
  _sprites.clear();
  return true;
}

std::string Skeleton::Skin() const {
  const auto& skins = TheRig().Skins;
  if (skins.empty()) return "";
  // The fallback leaves _skin alone, so a later rig that has the wanted name wears it again.
  return skins.Contains(_skin) ? _skin : skins.begin()->first;
}

// Must run before _placed is read, as nothing else refreshes it after time or animation has
// changed.
void Skeleton::Pose() {
  _track.Sample(TheRig(), _pose);
  TheRig().Place(_pose, _placed);
}

std::optional<Affine> Skeleton::BonePlace(const std::string& name) {
  const int bone = TheRig().FindBone(name);
  if (bone < 0) return std::nullopt;
  Pose();
  Affine place = _placed[bone].Transform;
  // Moves the origin to the joint and converts it to the object's units. The axes are left
  // unscaled.
  place.Origin = place.Point(TheRig().Bones[bone].Joint) * RigUnitsPerPixel(!Canvas::RootOf(Object()));
  return place;
}

// Appends, so it expects an empty list. The skin's sprite for a bone replaces the bone's own, and
// a bone without either still gets an empty Sprite, which keeps the indices in step with Bones and
// _placed.
void Skeleton::Dress() {
  const Rig::Skin skin = TheRig().Skins.GetOr(Skin());
  for (const RigBone& bone : TheRig().Bones) {
    const std::string name = skin.GetOr(bone.Name, bone.SpriteName);
    _sprites.push_back(name.empty() ? Sprite() : Sprite(name));
  }
}

void Skeleton::Draw(DrawList& list) {
  // Serves twice: as fractions of the sprite's rectangle and as the polygon's texture coordinates.
  static constexpr Vec2 Corners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  if (_sprites.empty()) Dress();
  Pose();
  const float units = RigUnitsPerPixel(list.InWorldUnits);
  for (size_t bone = 0; bone < _sprites.size(); ++bone) {
    const Sprite& sprite = _sprites[bone];
    const PlacedBone& placed = _placed[bone];
    if (!sprite || placed.Alpha <= 0 || !placed.Transform.Invertible()) continue;
    const Affine place = placed.Transform * TheRig().Bones[bone].SpritePlace;
    const Rect rect = sprite.AroundPivot(sprite.Size());
    Vec2 points[std::size(Corners)];
    std::ranges::transform(Corners, points,
                           [&](Vec2 corner) { return place.Point(rect.At(corner)) * units; });
    list.AddPolygon(sprite, points, Corners, Color.WithAlpha(Color.A * placed.Alpha));
  }
}

}  // namespace engine
