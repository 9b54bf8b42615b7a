#pragma once

#include <string>

namespace moonmill {

enum class Environment { Production, Development };

std::string GameVersion();

// Makes every class of the engine and the game known to scene data and configuration.
void RegisterTypes();
// Gives the running engine its outside services. This is the one place where they are chosen.
void ProvideServices();
// Does both of those, and has the running engine load the first scene in its first frame.
void StartGame(Environment environment = Environment::Production);

}  // namespace moonmill
