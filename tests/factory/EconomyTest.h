/*
 * Writes a small economy into the configs before a game runs, and gives the tests short ways to
 * read and set its state. The constructor starts nothing: a test adds configs of its own and then
 * calls Boot itself, and one that changes a config later follows it with a Restart. The static
 * helpers go to the live managers at every call, so they still work after a Restart.
 */
#pragma once

#include "engine/scene/Scenes.h"
#include "engine/text/Strings.h"
#include "factory/generators/GlimmetGeneratorManager.h"
#include "factory/idle/IdleUserManager.h"
#include "factory/idle/ResourceManager.h"
#include "support/GameTest.h"

namespace moonmill {

// The whole game with four like generators of round numbers: unlocked for 100, units from 10 and doubling, 2
// a unit every 10 seconds, ranks at 3, 5 and 8 that each halve the interval, and 10 units at most.
class EconomyTest : public support::GameTest {
 public:
  EconomyTest() {
    // The ranks are numbered before they are joined to the generator's text, so the outer pass
    // finds just the # in the name.
    const std::string rank = R"({"RequiredAmount": #, "Modifier":
        {"$type": "SpecificGeneratorTimeMultiplier", "Multiplier": 2, "Tag": "Rank"}})";
    const std::string generator = R"({"Name": "generator_#", "BaseBonus": 2, "Time": 10, "CostMultiplier": 2,
        "WaitForCollection": true, "UpgradeCost": {"ResourceKey": "points", "Amount": 10},
        "UnlockCost": {"$type": "ResourceCost", "ResourceKey": "points", "Amount": 100},
        "CustomData": {"BottleCapacity": "20", "Drops": ["Donut_1", "Donut_2"]}, "Ranks": [)" +
                                  Numbered(rank, {3, 5, 8}) + "]}";
    SetConfig("generators",
              R"({"MaxAmountOfGenerators": 10, "Generators": [)" + Numbered(generator, {1, 2, 3, 4}) + "]}");
    SetConfig("generator_unlock_costs", "[]");
    SetConfig("game", R"({"StartingBalance": 7, "MinOfflineTime": 60})");
    SetConfig("offline_ratio", "0.5");
    SetConfig("offline_min_time", "60");
  }

  static GlimmetGeneratorManager& Generators() { return *GlimmetGeneratorManager::Current(); }
  static GeneratorItemModel& Config(const std::string& name) {
    return *Generators().GetGeneratorByName(name);
  }
  static GeneratorUserModel& State(const std::string& name) {
    return *IdleUserManager::Instance->GetGeneratorFromUser(name);
  }

  static double Points() { return ResourceManager::Instance->GetResourceAmount("points"); }
  static void SetPoints(double points) {
    // ModifyResource adds, so the wanted balance becomes a difference: from 7, SetPoints(100) adds
    // 93.
    ResourceManager::Instance->ModifyResource("points", points - Points());
  }
  // Of "generator_1", which every player has.
  static void SetUnits(int units) {
    // A difference too, and it may be negative: from 5 units, SetUnits(1) takes 4 away.
    Generators().UpgradeGenerator("generator_1", units - State("generator_1").Amount, true);
  }

 private:
  // "g_#" with {1, 2} gives "g_1,g_2", ready to stand inside a JSON array.
  static std::string Numbered(const std::string& pattern, std::initializer_list<int> numbers) {
    std::vector<std::string> copies;
    for (const int number : numbers) copies.push_back(engine::Replace(pattern, "#", std::to_string(number)));
    return engine::Join(copies, ",");
  }
};

}  // namespace moonmill
