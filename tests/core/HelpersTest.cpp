/*
 * Covers the static helpers for logging, JSON, configuration and server time. Configuration values
 * and the server's time are put in through TitleManager, and the time cases move the fake clock by
 * hand. Tuning serves both as a class that logs and as a type to read and write.
 */
#include "core/CoreTest.h"
#include "core/helpers/ConfigHelper.h"
#include "core/helpers/LogHelper.h"
#include "core/helpers/TimeHelper.h"
#include "core/prerequisites/IPrerequisite.h"

namespace moonmill {
namespace {

using HelpersTest = CoreTest;

struct Tuning {
  bool Enabled = true;
  int Weight = 1;
  std::shared_ptr<IPrerequisite> Rule;

  void Fields(engine::Archive& archive) {
    archive("Enabled", Enabled);
    archive("Weight", Weight);
    archive("Rule", Rule);
  }
  static void Speak() {
    // Logs from inside a lambda, where the signature of the caller is longer, and the line must
    // still name Tuning.
    [] { LogHelper::LogWarning("loud"); }();
    LogHelper::LogSdk("quiet");
  }
};

TEST_F(HelpersTest, LinesNameTheCallingClassAndDebugLinesNeedTheirFlag) {
  ExpectWarning("Tuning :: loud");
  Tuning::Speak();
  EXPECT_EQ(Log.Count("Tuning :: loud"), 1);
  EXPECT_EQ(Log.Count("quiet"), 0);
  SdkManager::Instance->Configuration->DebugSdkEvents = true;
  Tuning::Speak();
  EXPECT_EQ(Log.Count("Tuning :: quiet"), 1);

  // The class is the last scope before the function's own name, without template arguments. Scopes
  // in the return type or the parameters don't count, so the free Helper has no class although it
  // takes a Shop::Item.
  for (const auto& [signature, name] : std::vector<std::pair<const char*, const char*>>{
           {"const std::map<int, A::B> &moonmill::Shop::Items(int) const", "Shop"},
           {"void moonmill::Box<std::function<void (int)>>::Open() [T = int]", "Box"},
           {"moonmill::Shop::Shop()", "Shop"},
           {"std::string moonmill::(anonymous namespace)::Helper(Shop::Item)", "{NoClass}"},
           {"", "{NoClass}"}}) {
    EXPECT_EQ(LogHelper::CurrentClass(signature), name) << signature;
  }
}

TEST_F(HelpersTest, ExplicitDefaultsAreReadButNotWritten) {
  const auto tuning = JsonHelper::DesarializeObject<Tuning>(R"({"Enabled": false, "Weight": 0})").value();
  EXPECT_FALSE(tuning.Enabled);
  EXPECT_EQ(tuning.Weight, 0);
  // What is left out is false, 0 and null, the zero values of the types, and not the initialisers
  // true and 1.
  EXPECT_EQ(JsonHelper::SerializeObject(tuning, true), "{}");
  EXPECT_EQ(JsonHelper::SerializeObject(tuning, false), R"({"Enabled":false,"Weight":0,"Rule":null})");
  EXPECT_EQ(JsonHelper::DeserializeObjectList<int>("[1,2,3]"), (std::vector{1, 2, 3}));
  EXPECT_EQ(JsonHelper::SerializeObjectArray(std::array{1, 2}), R"({"items":[1,2]})");
}

TEST_F(HelpersTest, ConfigurationMayNameOnlyKindsOfTheMembersType) {
  const auto load = [](const std::string& type) {
    TitleManager::Instance->SetValue("tuning", R"({"Rule": {"$type": ")" + type + R"("}})");
    return ConfigHelper::LoadConfig<Tuning>("tuning");
  };
  EXPECT_FALSE(ConfigHelper::LoadConfig<Tuning>("tuning"));
  // A namespace before the name and an assembly after it are ignored, so all three find the same
  // kind.
  for (const char* type : {"OrPrereq", "DunmoreSdk.OrPrereq", "Game.OrPrereq, Game"}) {
    EXPECT_TRUE(load(type).value().Rule) << type;
  }
  ExpectError("while deserializing Json");
  // This kind is known as a gameplay modifier, but it isn't an IPrerequisite, so the whole
  // configuration is refused.
  EXPECT_FALSE(load("AllGeneratorBonusMultiplier"));
}

TEST_F(HelpersTest, TheServerClockAddsRunTimeAndTimeTravelToItsFirstBase) {
  TitleManager::Instance->SetValue("server_time", "1000");
  MakePlayer()->SetTimer(TimersConstants::TIME_TRAVEL, 60);
  Clock->Advance(12.9);
  // 1000 + 12.9 + 60 = 1072.9, and the whole seconds are 1072. That first reading fixes the base:
  // the later 5000 has no effect, so the event at 1000 is 72 seconds past and the one at 1100 is
  // 28 ahead.
  EXPECT_EQ(TimeHelper::GetTimeInServer(), 1072);
  TitleManager::Instance->SetValue("server_time", "5000");
  EXPECT_EQ(TimeHelper::GetTimeElapsedSinceEvent(1000), 72);
  EXPECT_EQ(TimeHelper::GetTimeRemainingUntilEvent(1100), 28);
  EXPECT_NEAR((TimeHelper::GetTimeInServerDateTime() - TimeHelper::FromUnixTime(0)).TotalSeconds(), 1072.9,
              0.01);
}

TEST_F(HelpersTest, AnUnreadableServerTimeLeavesTheDevicesClock) {
  TitleManager::Instance->SetValue("server_time", "soon");
  // The text isn't a number, so the time falls back to the start time of the fake clock.
  EXPECT_EQ(TimeHelper::GetTimeInServer(), StartUtcSeconds);
}

}  // namespace
}  // namespace moonmill
