/*
 * Boots the whole game against a local cloud and checks which player it ends up with: after a late
 * answer, through a linked platform account and when the credential is refused. Latency, mode or
 * account file is set before the boot being judged, and the result is read from the store or from
 * counted log lines.
 */
#include "data/BootTest.h"
#include "data/auth/AuthenticationManager.h"
#include "data/auth/FirebaseAuthenticationService.h"
#include "data/auth/SocialManager.h"

namespace moonmill {
namespace {

using SignInTest = BootTest;

TEST_F(SignInTest, AnAnswerCountsOnlyBeforeTheTimeOut) {
  Cloud().SetLatency(7);
  Boot();
  EXPECT_EQ(Store().GetPlayerId(), "");
  Kill();
  // A latency of 7 misses the time-out and 5 makes it, so the single log line counted below
  // belongs to the first boot.
  Cloud().SetLatency(5);
  Boot();
  EXPECT_NE(Store().GetPlayerId(), "");
  EXPECT_EQ(Log.Count("Timeout reached, so go offline"), 1);
}

TEST_F(SignInTest, ALinkedPlatformAccountSignsInAsTheSamePlayer) {
  Boot();
  EXPECT_FALSE(SocialManager::Instance->Authenticated());
  const std::string playerId = Store().GetPlayerId();
  auto& service =
      dynamic_cast<FirebaseAuthenticationService&>(AuthenticationManager::Instance->AuthenticationService());
  std::vector<bool> answers;
  const engine::Callback<bool> note{&Listener, [&](bool success) { answers.push_back(success); }};
  // Nothing is linked yet, so unlinking answers false; linking then answers true, and the answers
  // keep the order of the calls.
  service.Unlink("game-service", note);
  service.LinkWithCredential({"game-service", "ada"}, note);
  RunFrames(2);
  EXPECT_EQ(answers, (std::vector<bool>{false, true}));

  Kill();
  Write("cloud/game-service-account.txt", "ada\n");
  Boot();
  EXPECT_EQ(Store().GetPlayerId(), playerId);
  EXPECT_EQ(Log.Count("User signed in successfully: ada"), 1);
}

TEST_F(SignInTest, AFailedCredentialFallsBackAndReportsOnce) {
  Write("cloud/game-service-account.txt", "ada");
  SetCloud(services::ServiceMode::Fail);
  Boot();
  // Runs on past the sign-in, so that a second report would still be counted.
  RunSeconds(10);
  EXPECT_EQ(Log.Count("Logging in anonymously"), 1);
  EXPECT_EQ(Log.Count("Authenticating True"), 1);
}

}  // namespace
}  // namespace moonmill
