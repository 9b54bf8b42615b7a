/*
 * Checks how a game configuration is loaded from a local server, the cache, the built-in texts or
 * a drawn offline variant, and how Duration reads text. Load hands a state to the server, starts
 * the loader and runs frames until one of its two callbacks sets the variant. The server answers
 * requests for a client id, for the version and for the body separately, so a test can spoil one
 * of them and leave the others intact.
 */
#include <gmock/gmock.h>

#include <mutex>

#include "app/Game.h"
#include "engine/assets/Assets.h"
#include "engine/platform/Preferences.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"
#include "telemetry/gameconfig/GameConfigValues.h"
#include "telemetry/gameconfig/OfflineConfigDataLoader.h"
#include "telemetry/gameconfig/QuillmoorConfigServerDataLoader.h"

namespace {

using namespace moonmill;

struct LampRow : ABaseConfigClass {
  int Wicks = 0;

  void Fields(engine::Archive& archive) override {
    archive("wicks", Wicks);
    ABaseConfigClass::Fields(archive);
  }
  // Makes the number available to lookups by field name. It is stored as an int, so asking for it
  // as a float throws bad_any_cast.
  void OnAfterDeserialize() override { Dict["wicks"] = Wicks; }
};

struct LampConfig : AConfigData {
  LampRow Lamp;

  void Fields(engine::Archive& archive) override {
    AConfigData::Fields(archive);
    archive("lamp", Lamp);
  }
  const std::any* InternalTryGetValue(const std::string& tab, const std::string& id,
                                      const std::string& field) const override {
    // "lamps.tall.wicks" is found only if the loaded lamp has the id "tall". Another tab or id
    // gives null.
    return tab == "lamps" && id == Lamp.Id ? Lamp.Find(field) : nullptr;
  }
};

struct ServerState {
  // The space and the ampersand have to survive the query string, or the version sent back would
  // not match and the body request would get a 400.
  std::string Version = "7 &8";
  std::string Body = R"({"variant": "server"})";
  int BodyStatus = 200;
  bool Slow = false;
};

class GameConfig : public support::EngineTest {
 protected:
  GameConfig() {
    RegisterTypes();
    engine::Assets::Override("texts/Configs/GameConfig.txt", R"({"variant": "built-in"})");
    Loader.FileSettings = std::make_shared<GeneratedFileSettings>();
    Loader.ConfigServerSettings =
        std::make_shared<QuillmoorConfigServerSettings>(QuillmoorConfigServerSettings{
            .RequestTimeout = 1, .SelectedServerAppId = "mill", .DevelopmentHost = _server.Url()});
    Loader.Tracker = engine::LoadSettings<AScriptableTracker>("Analytics/ConfigurationTracker");
  }

  // The variant that arrives from a server in this state.
  std::string Load(const ServerState& state) {
    {
      // Answer reads the state on the server's side, outside the test's thread, so it is replaced
      // under the lock.
      const std::lock_guard lock(_mutex);
      _state = state;
    }
    std::optional<std::string> variant;
    Loader.OnConfigDataLoadError = {&Listener, [&] { variant = "none"; }};
    Loader.LoadAsync<LampConfig>(
        {&Listener, [&](const std::shared_ptr<LampConfig>& config) { variant = config->Variant; }});
    while (!variant) {
      RunFrames();
      // The virtual clock does not wait for the network, so real time has to pass between frames.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return *variant;
  }

  QuillmoorConfigServerDataLoader Loader;
  std::atomic<int> IdsGiven = 0;

 private:
  void Answer(const httplib::Request& request, httplib::Response& response) {
    // The temporary lock lives until the end of this statement: the copy is made under it, and the
    // sleep below does not hold it.
    const ServerState state = (std::lock_guard(_mutex), _state);
    // Outlasts the loader's RequestTimeout of 1, so the request fails as a network error.
    if (state.Slow) std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    if (request.path == "/configuration-feeder/clientId") {
      ++IdsGiven;
      response.body = "id#1";
    } else if (request.get_param_value("coordinate.dataVersion") == "0.0.0") {
      response.body = state.Version;
    } else {
      // The body is given only to a request that names the current version and the id handed out
      // above.
      const bool intact = request.get_param_value("coordinate.dataVersion") == state.Version &&
                          request.get_param_value("coordinate.clientId") == "id#1";
      response.status = intact ? state.BodyStatus : 400;
      response.body = state.Body;
    }
  }

  std::mutex _mutex;
  ServerState _state;
  // Declared last, so the mutex and the state exist before a request can reach Answer and outlive
  // the server when the fixture goes.
  support::LoopbackServer _server{[this](auto& request, auto& response) { Answer(request, response); }};
};

TEST_F(GameConfig, DownloadsOnlyANewVersionAndNoBadAnswerSpoilsTheCache) {
  EXPECT_EQ(Load({}), "server");
  EXPECT_THAT(engine::Preferences::GetString("GameConfigurationModule_Analytics_UserData"),
              testing::HasSubstr(R"("config":"server")"));
  // The version is still "7 &8", so the new body is not fetched and the cached one is used.
  EXPECT_EQ(Load({.Body = R"({"variant": "same version"})"}), "server");

  ExpectError("erroCorde = 503 :: HttpError");
  EXPECT_EQ(Load({.Version = "9", .BodyStatus = 503}), "server");
  ExpectError("Couldn't read the game config");
  ExpectError("erroCorde = 200");
  EXPECT_EQ(Load({.Version = "9", .Body = "<html>"}), "server");
  // Neither bad answer was stored as version "9", so it still counts as new and is downloaded.
  EXPECT_EQ(Load({.Version = "9", .Body = R"({"variant": "newer"})"}), "newer");
  EXPECT_EQ(IdsGiven, 1);

  Loader.ClearConfigCache();
  ExpectError("Login Error: 0 :: NetworkError");
  // With the cache cleared, a failed request falls back to the built-in text. Once that is missing
  // too, the error callback gives "none".
  EXPECT_EQ(Load({.Slow = true}), "built-in");
  Loader.FileSettings->ConfigName = "Absent";
  ExpectError("Couldn't find 'Configs/Absent' file on a Resource folder");
  EXPECT_EQ(Load({.BodyStatus = 503}), "none");
}

TEST_F(GameConfig, AnOfflineVariantIsDrawnOnceAndItsValuesReplaceDefaults) {
  // A weight of 0 against 2 leaves "b" as the only possible draw.
  engine::Assets::Override("texts/Configs/VariantConfig.txt",
                           R"({"Variants": [{"variant": "a", "weight": 0}, {"variant": "b", "weight": 2}]})");
  engine::Assets::Override("texts/Configs/GameConfig_b.txt",
                           R"({"variant": "b", "lamp": {"id": "tall", "wicks": 3}})");
  const auto wicks = engine::FromJson<GameConfigInt>(
      R"({"m_defaultValue": 1, "m_isDynamicValid": true, "m_tab": "lamps", "m_id": "tall", "m_field": "wicks"})");
  // No configuration is loaded yet, so the default of 1 holds. After the load below the same
  // object reads 3.
  EXPECT_EQ(wicks, 1);

  OfflineConfigDataLoader offline;
  offline.FileSettings = Loader.FileSettings;
  EXPECT_EQ(offline.Load<LampConfig>()->Variant, "b");
  EXPECT_EQ(wicks, 3);
  EXPECT_THROW(AConfigData::TryGetValue<float>("lamps.tall.wicks"), std::bad_any_cast);
  engine::Assets::Override("texts/Configs/VariantConfig.txt",
                           R"({"Variants": [{"variant": "a", "weight": 1}]})");
  // The new list has no "b", but the earlier draw is kept.
  EXPECT_EQ(offline.Load<LampConfig>()->Variant, "b");
}

TEST(Duration, ReadsANumberAndAUnit) {
  EXPECT_EQ(Duration(std::string("1.5 h")), 5400);
  EXPECT_EQ(Duration(std::string("1.5 h")).ToString(), "90 minutes");
  // After the space an empty unit means seconds. Without the space, as in "5" below, the text is
  // rejected.
  EXPECT_EQ(Duration(std::string("7 ")).ToString(), "7 seconds");
  for (const std::string text : {"5", "5 years", "five s", "1 2 s"})
    EXPECT_THROW(Duration{text}, std::invalid_argument) << text;
}

}  // namespace
