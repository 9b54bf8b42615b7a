#pragma once

#include <string>

namespace moonmill {

// A random identifier in the standard 36-character form.
std::string NewGuid();

}  // namespace moonmill
