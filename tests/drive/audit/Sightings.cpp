/*
 * Turns what the next frame would paint into a flat list of sightings in painting order.
 * LookAtScreen picks the cameras that still show, queues their drawables and feeds them to one
 * Walk, with the overlays last. Walk records world texts directly and descends through canvases,
 * carrying alpha and clip down the tree. Every sighting goes through Add, which numbers it, so the
 * order of the calls is the painting order that the audits rely on.
 */
#include "drive/audit/Sightings.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawQueue.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "engine/text/TextLayout.h"
#include "engine/text/WorldText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Clipping.h"
#include "engine/ui/EnabledComponents.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace drive {
namespace {

using engine::Affine;
using engine::Rect;
using engine::SceneObject;

float GroupAlpha(const SceneObject& object) {
  const engine::CanvasGroup* group = engine::FirstEnabled<engine::CanvasGroup>(object);
  return group ? group->Alpha() : 1;
}

// Starts at the parent, since Tree multiplies in the object's own group itself. Groups of 0.5 and
// 0.8 above give 0.4.
float AlphaAbove(const SceneObject& object) {
  float alpha = 1;
  for (engine::Ref<SceneObject> above = object.Parent(); above; above = above->Parent())
    alpha *= GroupAlpha(*above);
  return alpha;
}

// Where world text with no box of its own goes: about its object's place, on lines of their own width.
Rect UnwrappedBox(const std::string& text, engine::TextFormat format) {
  // The format is a copy, so the caller's style keeps its least size. The infinite width below
  // keeps lines from wrapping.
  format.MinFontSize = 0;
  const engine::Vec2 size =
      engine::LayOutText(engine::ParseMarkup(text, format.FontSize), format,
                         {std::numeric_limits<float>::infinity(), 0}, engine::Font::Default())
          .Size;
  // A text of 200 by 40 with its anchor at 0.5, 0.5 runs from -100, -20 to 100, 20.
  const engine::Vec2 corner = -size * format.Anchor();
  return {corner, corner + size};
}

// Walks the drawables as the frame paints them: the cameras' passes, then the overlays, and each canvas's
// tree in the order, alpha, clips and masks that the canvas paints it with.
class Walk {
 public:
  std::vector<Sighting> Found;

  void Drawable(engine::Drawable& drawable) {
    // Set before anything is recorded, for Add reads it to fill InWorld for the whole tree.
    _overlay = drawable.IsOverlay();
    SceneObject& object = drawable.Object();
    const engine::Projection view = engine::ViewOf(object);
    if (engine::Cast<engine::Canvas>(drawable)) {
      Tree(object, view, AlphaAbove(object), {{}, engine::Screen::Size()}, {});
    } else if (engine::WorldText* text = engine::Cast<engine::WorldText>(drawable)) {
      // World text is styled in design pixels, a hundred to the unit.
      constexpr float PixelsPerUnit = 100;
      // The scaling applies first: design pixels shrink to units, and then units go to the screen.
      // The box below is therefore in design pixels, 200 wide for a rectangle of 2 units.
      const Affine toScreen =
          engine::LocalToScreen(object, view) * Affine::From({}, 0, engine::Vec2{1, 1} / PixelsPerUnit);
      Rect box{object.LocalRect().Min * PixelsPerUnit, object.LocalRect().Max * PixelsPerUnit};
      if (box.Size() == engine::Vec2{}) box = UnwrappedBox(text->Text(), text->Style());
      AddText(object, text->Text(), text->Style(), box, toScreen, AlphaAbove(object) * text->Alpha(),
              {{}, engine::Screen::Size()}, {});
    }
  }

 private:
  // Alpha, clip and clipper come by value, so what one branch changes reaches its children and not
  // its siblings.
  void Tree(const SceneObject& object, const engine::Projection& view, float alpha, Rect clip,
            engine::Ref<SceneObject> clipper) {
    alpha *= GroupAlpha(object);
    // A clear group drops its whole subtree, while a label or image that is clear by its own alpha
    // is still recorded.
    if (alpha <= 0) return;
    const Affine toScreen = engine::LocalToScreen(object, view);
    for (int index = 0; index < object.ComponentCount(); ++index) {
      engine::Component& component = object.ComponentAt(index);
      if (!component.Enabled()) continue;
      if (engine::Label* label = engine::Cast<engine::Label>(component)) {
        AddText(object, label->Text(), label->Style(), object.LocalRect(), toScreen, alpha * label->Alpha(),
                clip, clipper);
      } else if (const engine::Image* image = engine::Cast<engine::Image>(component)) {
        AddPicture(object, *image, toScreen, alpha, clip, clipper);
      }
    }
    // Narrowed only after the object's own graphics are recorded, so a mask clips its children and
    // not itself. The clip is an upright box on the screen, even for a turned mask.
    if (engine::FirstEnabled<engine::RectClip>(object) || engine::FirstEnabled<engine::Mask>(object)) {
      clip = clip.Intersection(toScreen.Bounds(object.LocalRect()));
      clipper = const_cast<SceneObject*>(&object);
    }
    for (int index = 0; index < object.ChildCount(); ++index) {
      const SceneObject& child = object.Child(index);
      if (!child.ActiveSelf()) continue;
      const engine::Ref<engine::Canvas> nested = child.Get<engine::Canvas>();
      // A nested canvas that sorts itself is passed over, as its place in the order is not its
      // parent's; Drawable walks it when a queue yields it. A disabled one hides all that is under
      // it.
      if (!nested || (nested->Enabled() && !nested->OverrideSorting)) Tree(child, view, alpha, clip, clipper);
    }
  }

  void AddText(const SceneObject& object, const std::string& text, const engine::TextFormat& format, Rect box,
               const Affine& toScreen, float alpha, Rect clip, engine::Ref<SceneObject> clipper) {
    Sighting& seen = Add(object, toScreen.Bounds(box), alpha, clip, clipper);
    seen.IsText = true;
    seen.Text = text;
    seen.Format = format;
    seen.BoxSize = box.Size();
    // Shifts the origin to the box's bottom left: for a box starting at -100, -20, the point 0, 0
    // lands where -100, -20 would.
    seen.TextToScreen = toScreen * Affine::From(box.Min, 0, {1, 1});
  }

  void AddPicture(const SceneObject& object, const engine::Image& image, const Affine& toScreen, float alpha,
                  Rect clip, engine::Ref<SceneObject> clipper) {
    const float shown = alpha * image.Alpha();
    Sighting& seen = Add(object, toScreen.Bounds(object.LocalRect()), shown, clip, clipper);
    seen.Color = image.Color;
    // The colour's own alpha gives way to the one seen, groups included, because IsDimming judges
    // by it.
    seen.Color.A = shown;
    // A frame or a plain panel hides what lies under it; an icon may be mostly clear.
    const engine::SpriteBorder border = image.Sprite.Border();
    const bool sliced = border.Left > 0 || border.Right > 0 || border.Top > 0 || border.Bottom > 0;
    // A group at 0.9 over an image at 0.95 gives 0.855, which is not opaque. A filled image may be
    // drawn only in part, so it never counts.
    seen.Opaque = shown >= 0.9f && (!image.Sprite || sliced) && image.Type != engine::ImageType::Filled;
  }

  Sighting& Add(const SceneObject& object, Rect box, float alpha, Rect clip,
                engine::Ref<SceneObject> clipper) {
    // The reference holds only until the next sighting is added, since the list may move as it
    // grows.
    Sighting& seen = Found.emplace_back();
    seen.Object = const_cast<SceneObject*>(&object);
    // Taken after the insertion, so orders start at 1 and 0 is left for world things that lie
    // below all pictures.
    seen.Order = static_cast<int>(Found.size());
    seen.Alpha = alpha;
    seen.Box = box;
    seen.Clip = clip;
    seen.Clipper = std::move(clipper);
    seen.InWorld = !_overlay;
    return seen;
  }

  bool _overlay = false;
};

}  // namespace

std::vector<Sighting> LookAtScreen() {
  std::vector<engine::Ref<engine::Camera>> cameras = engine::Camera::All();
  std::vector<const SceneObject*> stages;
  size_t firstSeen = 0;
  for (size_t i = 0; i < cameras.size(); ++i) {
    if (cameras[i]->Stage) stages.push_back(cameras[i]->Stage);
    // The last camera with a solid background paints over the earlier ones, so the walk starts
    // there. Background alphas of 1, 0, 1, 0 give index 2. The loop still runs through all
    // cameras, to collect every stage.
    if (cameras[i]->Background.A >= 1) firstSeen = i;
  }
  engine::DrawQueue world;
  world.AddContents(engine::Scenes::Top(), stages);

  Walk walk;
  for (const engine::Ref<engine::Camera>& camera : std::span(cameras).subspan(firstSeen)) {
    engine::DrawQueue stage;
    // An inactive stage leaves this queue empty, and its camera then shows nothing rather than the
    // world.
    if (camera->Stage && camera->Stage->ActiveInHierarchy()) stage.AddTree(*camera->Stage);
    for (engine::Drawable* drawable : (camera->Stage ? stage : world).InOrder(false)) {
      // The world's queue is gone through again for each camera without a stage, so this test
      // keeps a drawable from being recorded more than once.
      if (engine::Camera::Filming(drawable->Object()) == camera) walk.Drawable(*drawable);
    }
  }
  for (engine::Drawable* drawable : world.InOrder(true)) walk.Drawable(*drawable);
  // A member of a local is not moved by itself on return; without the move the list would be
  // copied.
  return std::move(walk.Found);
}

}  // namespace drive
