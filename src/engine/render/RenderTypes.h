#pragma once

namespace engine {

class Types;

// The components of render/, text/ and particles/.
void RegisterRenderTypes(Types& types);

}  // namespace engine
