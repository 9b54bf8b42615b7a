/*
 * Puts a mask on the lowest possible sorting layer and adds its sprite at its natural size.
 */
#include "engine/render/SpriteMask.h"

#include <limits>

#include "engine/render/DrawList.h"

namespace engine {

SpriteMask::SpriteMask() { SortingLayer = std::numeric_limits<int>::min(); }

void SpriteMask::Draw(DrawList& list) {
  list.AddSpriteMask(Sprite, Sprite.AroundPivot(Sprite.Size() / Sprite.PixelsPerUnit()));
}

}  // namespace engine
