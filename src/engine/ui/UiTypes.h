#pragma once

namespace engine {

class Types;

// The components of ui/ and input/.
void RegisterUiTypes(Types& types);

}  // namespace engine
