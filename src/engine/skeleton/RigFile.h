#pragma once

#include <string>

#include "engine/skeleton/Rig.h"

namespace engine {

std::string RigPath(const std::string& key);

// Reads a rig with all its bases. Throws `ReadError`, naming the file and the fault.
Rig ReadRig(const std::string& key);

// True for a rig that only serves as a base, whose sprite names may have gaps.
bool IsAbstractRig(const std::string& key);

}  // namespace engine
