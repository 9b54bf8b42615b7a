/*
 * Builds a frame by gathering the scenes into one queue and playing it through each camera that
 * can be seen, then drawing the overlays on top. A camera with a stage draws that tree instead,
 * and the world leaves all stages out.
 */
#include "engine/render/FrameBuilder.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"

namespace engine {

void FrameBuilder::Build(DrawList& list) {
  list.Begin(Screen::Size());
  std::vector<Ref<Camera>> cameras = Camera::All();
  std::vector<const SceneObject*> stages;
  size_t firstSeen = 0;
  for (size_t i = 0; i < cameras.size(); ++i) {
    if (cameras[i]->Stage) stages.push_back(cameras[i]->Stage);
    // An opaque background hides what earlier cameras drew, so drawing starts at the last such
    // camera. The loop still visits them all, because their stages must stay out of the world.
    if (cameras[i]->Background.A >= 1) firstSeen = i;
  }
  _world.Clear();
  _world.AddContents(Scenes::Top(), stages);

  for (const Ref<Camera>& camera : std::span(cameras).subspan(firstSeen)) {
    list.BeginPass({});
    list.AddSprite({}, {{}, Screen::Size()}, camera->Background);
    list.BeginPass(camera->View());
    if (camera->Stage) {
      _stage.Clear();
      if (camera->Stage->ActiveInHierarchy()) _stage.AddTree(*camera->Stage);
    }
    (camera->Stage ? _stage : _world).Draw(list, false);
  }

  list.BeginPass({});
  _world.Draw(list, true);
}

}  // namespace engine
