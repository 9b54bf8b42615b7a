/*
 * Checks which title data the game ends up with out of the built-in document, a saved copy and a
 * download, and which remote configuration values override it. `Publish` lays a newer document and
 * the configuration that asks for it in the cloud's folder, so it has to run before `Boot`.
 * Further cases cover the server's time, the minimum version, the renaming of documents during an
 * event and downloaded texts.
 */
#include "data/BootTest.h"
#include "data/backend/BackendManager.h"
#include "data/title/TitleManager.h"
#include "data/title/Version.h"
#include "engine/ui/Localization.h"
#include "shop/events/LimitedTimeEventsManager.h"

namespace moonmill {
namespace {

class TitleDataTest : public BootTest {
 public:
  static std::string Title(const std::string& key) { return TitleManager::Instance->GetFromTitleData(key); }
  static engine::Value BuiltIn() { return engine::ParseJson(engine::Assets::Text("TitleData").value()); }

  // Puts the built-in document in storage under a new version, with one more key, and points the game at it.
  void Publish(int version, const std::string& overrides = "") {
    engine::Value document = BuiltIn();
    document["title_data_version"] = version;
    // The built-in document yields an empty text for this key, so a filled `news` shows that the
    // published document is in use.
    document["news"] = engine::ParseJson(R"({"Moon": "full"})");
    Write("cloud/storage/android_title_data_" + std::to_string(version) + ".json",
          engine::WriteJson(document));
    // `overrides` is pasted in right after the version, so it has to be empty or begin with a
    // comma.
    Write("cloud/remote-config.json",
          R"({"android_title_data_0_14": )" + std::to_string(version) + overrides + "}");
  }
};

TEST(Version, ComparesNumberByNumber) {
  EXPECT_LT(Version::Parse("1.2").value(), Version::Parse("1.2.0").value());
  EXPECT_LT(Version::Parse("1.2.9").value(), Version::Parse("1.10").value());
  // One part is too few and five are too many, and a part that is empty, negative or not a number
  // spoils the whole.
  for (const char* text : {"", "1", "1.x", "1.-2", "1..2", "1.2.3.4.5"})
    EXPECT_FALSE(Version::Parse(text)) << text;
}

TEST_F(TitleDataTest, TheShippedRemoteConfigurationAsksForNoDownload) {
  Boot();
  EXPECT_EQ(Log.Count("Downloading android_title_data"), 0);
  EXPECT_FALSE(BackendManager::Instance->IsOffline);
}

TEST_F(TitleDataTest, ANewerDocumentIsUsedAndKeptButItsOverridesAreNot) {
  // The address arrives wrapped in quotes and with a line break inside, and both are gone from the
  // value that is used. An empty override leaves the document's own value, and one for a key the
  // document lacks is dropped.
  Publish(900, R"(, "android_url": "\"https://a\n.example\"", "news": "", "unknown": "x")");
  Boot();
  EXPECT_EQ(Title("news"), R"({"Moon":"full"})");
  EXPECT_EQ(Title("android_url"), "https://a.example");
  EXPECT_EQ(Title("unknown"), "");
  EXPECT_EQ(Title("server_time"), "1800000000");

  Quit();
  // With the cloud offline, version 900 can only come from the saved copy. The address is the
  // document's own again, which shows that the override was not saved with it.
  SetCloud(services::ServiceMode::Offline);
  Boot();
  EXPECT_EQ(Title("title_data_version"), "900");
  EXPECT_EQ(Title("android_url"), BuiltIn().Get("android_url").AsText());
  EXPECT_TRUE(BackendManager::Instance->IsOffline);
}

TEST_F(TitleDataTest, ASavedCopyThatIsNoNewerOrDamagedLosesToTheBuiltInDocument) {
  ExpectWarning("The saved title data is unreadable");
  const std::string version = BuiltIn().Get("title_data_version").ToText();
  // The first copy has the same version as the built-in document, and a tie goes to the built-in
  // one. The second has a number where the data should be, and the third is cut off after its
  // first character.
  for (const std::string& saved : {R"({"Data": {"news": "old", "title_data_version": ")" + version + "\"}}",
                                   std::string(R"({"Data": 3})"), std::string("{")}) {
    Write("titleData", saved);
    Boot();
    EXPECT_EQ(Title("news"), "") << saved;
    EXPECT_NE(Title("android_url"), "");
    Kill();
  }
}

TEST_F(TitleDataTest, ADownloadThatIsLateBrokenOrOutsideStorageChangesNothingButTheOverridesApply) {
  const std::string overridden = R"(, "android_url": "https://a.example")";
  ExpectError("while deserializing Json");
  // Each trouble runs after `Publish` and spoils one part of what it set up: the cloud answers
  // late, the document is an array instead of an object, or the version would lead out of the
  // storage folder. The last one writes the configuration anew, so it has to repeat the override.
  const std::function<void()> troubles[] = {
      [] { Cloud().SetLatency(7); }, [&] { Write("cloud/storage/android_title_data_900.json", "[1]"); },
      [&] {
        Write("cloud/remote-config.json", R"({"android_title_data_0_14": "/../x")" + overridden + "}");
      }};
  for (const auto& trouble : troubles) {
    Publish(900, overridden);
    trouble();
    Boot();
    EXPECT_EQ(Title("news"), "");
    EXPECT_EQ(Title("android_url"), "https://a.example");
    // A refused download is not saved either, so a later start cannot pick it up from there.
    EXPECT_EQ(Read("titleData"), "");
    Kill();
  }
  EXPECT_EQ(Log.Count("The version cannot be part of a file name"), 1);
}

// A cloud whose functions all give one answer.
struct ScriptedCloud : services::LocalCloud {
  ScriptedCloud(const std::filesystem::path& folder, const char* json)
      : LocalCloud(folder, "{}"), Answer(engine::ParseJson(json)) {}
  services::CloudReply<engine::Value> CallFunction(const std::string&, const engine::Value&) override {
    return services::CloudReply<engine::Value>::Of({{}, Answer});
  }
  engine::Value Answer;
};

TEST_F(TitleDataTest, OnlyAWholeNumberIsTakenForTheServersTime) {
  // A bare whole number counts, and so does an object with one as text under `value`. A word, a
  // fraction and an object without `value` do not, and the game then takes itself to be offline.
  const std::pair<const char*, bool> replies[] = {{"77", true},
                                                  {R"({"zone": 1, "value": "77"})", true},
                                                  {R"("noon")", false},
                                                  {"77.5", false},
                                                  {"{}", false}};
  for (const auto& [reply, taken] : replies) {
    engine::Provide<services::Cloud>(std::make_shared<ScriptedCloud>(DataFolder.Path() / "cloud", reply));
    Boot();
    EXPECT_EQ(Title("server_time") == "77", taken) << reply;
    EXPECT_EQ(BackendManager::Instance->IsOffline, !taken) << reply;
    Kill();
  }
}

TEST_F(TitleDataTest, AMinimumThatIsNoVersionIsNoMinimum) {
  Write("cloud/remote-config.json", R"({"min_android_version": "nine"})");
  EXPECT_NO_THROW(Boot());
}

TEST_F(TitleDataTest, AnEventRenamesDocumentsOnlyWhileItIsPlayed) {
  Boot();
  const auto events = LimitedTimeEventsManager::Instance;
  events->ActiveEvent = engine::FromJson<std::shared_ptr<LimitedTimeEventModel>>(
      R"({"Name": "E1", "Configurations": {"shop": "shop_winter"},
          "Prerequisites": [{"$type": "TimePrereq", "Date": "2999-01-01", "Comparison": "gt"}]})");
  // An active event alone renames nothing; the mapping starts when the game mode changes to it.
  EXPECT_EQ(events->GetConfigurationMapping("shop", true), "shop");
  Spawn(R"({"Prefab": "scene/Core"})");
  GameModeManager::ChangeToLimitedTimeEvent("");
  EXPECT_EQ(events->GetConfigurationMapping("shop", true), "shop_winter");
  EXPECT_EQ(events->GetConfigurationMapping("tasks", true), "tasks");
  // `tasks` has no mapping and keeps its name when the second argument is true. With false, a
  // document without a mapping gets the event's name as a suffix.
  EXPECT_EQ(events->GetConfigurationMapping("idle_user", false), "idle_user_E1");
}

TEST_F(TitleDataTest, DownloadedTextsAreUsedOnlyWhenTheyComeInTime) {
  Write("cloud/storage/Localization.csv", "Key,English\nForceUpdate_Button,Fetch\n");
  Cloud().SetLatency(7);
  Boot();
  // The late text may come in while this runs, and the built-in one must still stand.
  RunSeconds(2);
  EXPECT_EQ(engine::Localization::Get("ForceUpdate_Button"), "Update");
  Kill();
  Boot();
  EXPECT_EQ(engine::Localization::Get("ForceUpdate_Button"), "Fetch");
  EXPECT_EQ(Read("temp"), "") << "the configuration's download has that file to itself";
}

}  // namespace
}  // namespace moonmill
