/*
 * Plays out conflicts between the local save and the cloud document, and failures of the cloud
 * while it is read, written or deleted. Each test starts with equal copies in both places, changes
 * one of them or the cloud's mode, boots again and looks at the gems or at the raw document. Kill
 * ends a session without a save, while Quit lets the game save first, so the choice decides which
 * copies are up to date.
 */
#include "data/BootTest.h"
#include "engine/text/Strings.h"

namespace moonmill {
namespace {

using services::ServiceMode;

// Begins before a second start: the save file and the cloud document both hold 5 gems.
class CloudDocumentTest : public BootTest {
 public:
  CloudDocumentTest() {
    Boot();
    EarnGems(5);
    // The id and the stamp are taken before Quit, which replaces the engine and with it the store.
    PlayerId = Store().GetPlayerId();
    Stamp = Store().Player.LastSave;
    Quit();
  }

  std::string Document() const { return Documents().Get("users", PlayerId).value_or(""); }
  // The gems are raw JSON, so a case can pass a number, a quoted text or null. Further fields must
  // begin with a comma, as they follow the closing brace of the player info.
  void SetDocument(int secondsNewer, const std::string& gems, const std::string& more = "") {
    Documents().Set(
        "users", PlayerId,
        R"({"PlayerId": ")" + PlayerId + R"(", "LastSave": )" + std::to_string(Stamp + secondsNewer) +
            R"(, "PlayerInfoModels": {"MainGame": {"Currencies": {"hard": )" + gems + "}}}" + more + "}");
  }

  std::string PlayerId;
  int64_t Stamp = 0;
};

TEST_F(CloudDocumentTest, WhatIsPlayedWithTheClockSetBackIsStillTheLaterCopy) {
  // An hour before the start, the plain clock would stamp this session older than the cloud's
  // copy. The 6 gems show that the local save still counts as later.
  Clock->SetUtcSeconds(StartUtcSeconds - 3600);
  Boot();
  EarnGems(1);
  Store().SaveLocalFile();
  // A kill sends nothing, so the cloud still holds 5 gems at the next boot.
  Kill();
  Boot();
  EXPECT_EQ(Gems(), 6);
}

TEST_F(CloudDocumentTest, TheLaterConvertibleCopyWinsUnlessASwitchIsSet) {
  const std::string saveFile = Read("player");
  // Seconds newer than the save, gems, switches and the gems expected. An equal stamp keeps the
  // local 5. A quoted "9" converts, but null, "many" and 4294967296, which is too large for 32
  // bits, make the document lose although it is newer. ForceUpdate wins even when 100 seconds
  // older, and ForceReset beside it leaves 0.
  const std::tuple<int, const char*, const char*, int> cases[] = {
      {0, "9", "", 5},
      {-1, "9", "", 5},
      {1, "9", "", 9},
      {1, R"("9")", "", 9},
      {1, "null", "", 5},
      {1, R"("many")", "", 5},
      {1, "4294967296", "", 5},
      {-100, "9", R"(, "ForceUpdate": true)", 9},
      {-100, "9", R"(, "ForceUpdate": true, "ForceReset": true)", 0}};
  for (const auto& [secondsNewer, gems, switches, expected] : cases) {
    // The last round's boot and quit have rewritten the file, so each round puts the first one
    // back.
    Write("player", saveFile);
    SetDocument(secondsNewer, gems, switches);
    Boot();
    EXPECT_EQ(Gems(), expected) << Document();
    EXPECT_EQ(Store().GetPlayerId(), PlayerId);
    Quit();
    // The switches must be gone after one use, or each later start would force the document on the
    // player again.
    const engine::Value written = engine::ParseJson(Document());
    EXPECT_FALSE(written.Get("ForceUpdate").AsBool() || written.Get("ForceReset").AsBool());
  }
}

TEST_F(CloudDocumentTest, ATroubledCloudIsPlayedWithoutAndOverwritesNothing) {
  const std::string document = Document();
  int gems = 5;
  for (const auto mode : {ServiceMode::Offline, ServiceMode::Fail, ServiceMode::Stall}) {
    SetCloud(mode);
    Boot();
    // Compares before it counts up: 5, 6, then 7. Each session's gem survives in the local file
    // alone.
    EXPECT_EQ(Gems(), gems++);
    EarnGems(1);
    // The cloud works again before the quit, so an unchanged document shows that the session held
    // back, not that the cloud refused.
    SetCloud(ServiceMode::Ok);
    Quit();
    EXPECT_EQ(Document(), document);
  }
}

TEST_F(CloudDocumentTest, NothingIsSentWhileTheReadIsUnderWayOrAfterItFailed) {
  SetDocument(50, "9", R"(, "ForceUpdate": true)");
  const std::string document = Document();
  // Stalls the cloud at the moment the local player is loaded, so that the read of the document
  // hangs.
  PlayerManager::OnPlayerLoaded.Add(&Listener, [] { SetCloud(ServiceMode::Stall); });
  ASSERT_TRUE(RunUntil([] { return PlayerManager::Instance && Store().IsLoaded(); }));
  SetCloud(ServiceMode::Ok);
  // A pause would normally send the player, and here it comes while the read is still open.
  PauseAndResume();
  Boot();
  SetCloud(ServiceMode::Ok);
  EarnGems(1);
  Quit();
  EXPECT_EQ(Log.Count("because session is offline"), 0);
  EXPECT_EQ(Document(), document);
}

TEST_F(CloudDocumentTest, OnlyChangesAreSentAndNoneIsTakenForSent) {
  Boot();
  Cloud().SetLatency(3);
  PauseAndResume();
  // This gem comes while the slow send from the pause is still under way, so that send cannot
  // contain it.
  EarnGems(1);
  RunSeconds(3);
  SetCloud(ServiceMode::Fail);
  std::optional<bool> reported;
  Store().SavePlayerData({&Listener, [&](bool success) { reported = success; }});
  RunSeconds(4);
  // The optional tells a reported failure from a callback that never came.
  EXPECT_EQ(reported, false);

  SetCloud(ServiceMode::Ok);
  PauseAndResume();
  RunSeconds(4);
  // The 6 gems arrive only if neither the send that missed the last gem nor the failed one was
  // taken for a send of the present data.
  EXPECT_TRUE(engine::Contains(Document(), R"("hard":6)")) << Document();
  const auto unchanged = Log.Count("because data didn't change");
  PauseAndResume();
  EXPECT_EQ(Log.Count("because data didn't change"), unchanged + 1);
}

TEST_F(CloudDocumentTest, AFailedDeletionIsLoggedAndStillCallsBack) {
  Boot();
  SetCloud(ServiceMode::Offline);
  ExpectError("cloud document was not deleted");
  bool calledBack = false;
  Store().DeletePlayerData({&Listener, [&] { calledBack = true; }});
  RunFrames(2);
  EXPECT_TRUE(calledBack);
}

TEST_F(CloudDocumentTest, AStoredIdThatIsAPathNamesNoDocument) {
  // The id in the save becomes a path, which must not be used to pick a document.
  Write("player", engine::Replace(Read("player"), PlayerId, "../other"));
  SetCloud(ServiceMode::Offline);
  Boot();
  EXPECT_EQ(Log.Count("InitializePlayer: _userId is null or empty"), 1);
}

}  // namespace
}  // namespace moonmill
