/*
 * Registers the camera, sprite, mask, sorting, text and particle components in one call, so that
 * its callers need none of their headers.
 */
#include "engine/render/RenderTypes.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/VirtualCamera.h"
#include "engine/text/WorldText.h"

namespace engine {

void RegisterRenderTypes(Types& types) {
  types.Components<Camera, VirtualCamera, SortingGroup, SpriteMask, SpriteRenderer, WorldText,
                   ParticleSystem>();
}

}  // namespace engine
