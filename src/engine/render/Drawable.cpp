/*
 * Archives a drawable's settings and gives it a material of its own on request.
 */
#include "engine/render/Drawable.h"

namespace engine {

void Drawable::Fields(Archive& archive) {
  archive("Color", Color);
  archive("Material", Material);
  archive("SortingLayer", SortingLayer);
  archive("SortingOrder", SortingOrder);
}

const Material& Drawable::OwnMaterial() {
  // Assigning another material makes the two differ, so the next call clones again.
  if (!Material || Material != _ownMaterial) Material = _ownMaterial = Material.Clone();
  return Material;
}

}  // namespace engine
