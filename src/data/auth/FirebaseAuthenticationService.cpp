/*
 * Signs the player in to the cloud, and links and unlinks credentials, answering through
 * callbacks. Sign-in starts from a device id or from a Game Center credential, and a failed
 * credential falls back to the device id. A sign-in request races a timer: `_inited` is cleared at
 * its start and set by whichever comes first, a good answer or the time limit, and the later one
 * is then ignored. Linking and unlinking use neither the flag nor the timer.
 */
#include "data/auth/FirebaseAuthenticationService.h"

#include "core/helpers/LogHelper.h"
#include "data/errors/CloudLog.h"
#include "data/player/PlayerManager.h"
#include "data/settings/BackendConfiguration.h"
#include "engine/scene/System.h"
#include "engine/text/Strings.h"
#include "services/cloud/SocialPlatform.h"

namespace moonmill {

using UserResult = services::CloudResult<services::CloudUser>;

void FirebaseAuthenticationService::RegisterWithDeviceId(engine::Callback<bool> callback) {
  LogHelper::LogSdk("Logging in anonymously");
  // Must come before the timer and the request, as the handlers of both test it.
  _inited = false;
  SetTimeOut(callback);
  engine::Use<services::Cloud>().SignInAnonymously().Then(this, [this, callback](const UserResult& result) {
    if (_inited) return;
    if (result.Completed()) return FinishRegister(result.Answer, callback);
    if (result.Faulted()) LogHelper::LogSdk("Anonymous login was faulted");
    // A failure does not call back from here; the timer is still pending and calls back when it
    // fires.
    LogCloudFailure(result, "Anonymous login was canceled.", "Firebase authentication error: {0}");
  });
}

void FirebaseAuthenticationService::RegisterWithGameCenter(engine::Callback<bool> callback) {
  LogHelper::LogSdk("Logging in with Game Center");
  const auto onCredential = [this, callback](const services::CloudResult<services::Credential>& result) {
    if (result.Completed()) return RegisterWithCredential(result.Answer, callback);
    LogCloudFailure(result, "GC Credential Task was canceled.", "GC Credential Task - Exception: {0}");
    RegisterWithDeviceId(callback);
  };
  engine::Use<services::SocialPlatform>().GetCredential().Then(this, onCredential);
}

void FirebaseAuthenticationService::RegisterWithCredential(const services::Credential& credential,
                                                           engine::Callback<bool> callback) {
  _inited = false;
  SetTimeOut(callback);
  const auto onAnswer = [this, callback](const UserResult& result) {
    if (_inited) return;
    if (result.Completed()) return FinishRegister(result.Answer, callback);
    LogCloudFailure(result, "SignInWithCredentialAsync was canceled.",
                    "SignInWithCredentialAsync encountered an error: {0}");
    // The fallback clears the flag again and sets a timer of its own.
    RegisterWithDeviceId(callback);
  };
  engine::Use<services::Cloud>().SignInWithCredential(credential).Then(this, onAnswer);
}

void FirebaseAuthenticationService::LinkWithCredential(const services::Credential& credential,
                                                       engine::Callback<bool> callback) {
  // `credential` is a reference that may be gone by the time the answer comes, so the provider is
  // copied into the capture.
  const auto onLinked = [provider = credential.Provider, callback](const UserResult& result) {
    LogCloudFailure(result, "LinkWithCredentialAsync was canceled.",
                    "LinkWithCredentialAsync encountered an error: {0}");
    if (result.Completed()) {
      LogHelper::LogSdk(
          engine::Format("Credential linked successfully: {0} ({1})", provider, result.Answer.Id));
    }
    callback(result.Completed());
  };
  engine::Use<services::Cloud>().LinkWithCredential(credential).Then(this, onLinked);
}

void FirebaseAuthenticationService::Unlink(const std::string& provider, engine::Callback<bool> callback) {
  engine::Use<services::Cloud>().Unlink(provider).Then(this, [provider, callback](const UserResult& result) {
    LogCloudFailure(result, "Unlink was canceled.", "Unlink encountered an error: {0}");
    if (result.Completed())
      LogHelper::LogSdk(engine::Format("Unlink successfully: {0} ({1})", provider, result.Answer.Id));
    callback(result.Completed());
  });
}

void FirebaseAuthenticationService::SetTimeOut(engine::Callback<bool> callback) {
  const auto giveUp = [this, callback] {
    // Sets the flag and learns in one step whether the sign-in was already settled; if it was, the
    // timer has nothing to do.
    if (std::exchange(_inited, true)) return;
    LogHelper::LogSdk("Timeout reached, so go offline");
    // True although no player id was set: going offline counts as a finished sign-in, so loading
    // can go on.
    callback(true);
  };
  // Dividing by 1000.0 rather than 1000 keeps the fraction even for a whole-number setting: 2500
  // becomes 2.5.
  engine::Post({this, giveUp}, BackendSettings().FirebaseBackendConfiguration.AuthTimeout / 1000.0);
}

void FirebaseAuthenticationService::FinishRegister(const services::CloudUser& user,
                                                   const engine::Callback<bool>& callback) {
  LogHelper::LogSdk(engine::Format("User signed in successfully: {0} ({1})", user.DisplayName, user.Id));
  // The flag keeps the pending timer quiet, and the player id is set before the callback, so that
  // whatever the callback starts can already use it.
  _inited = true;
  PlayerManager::Instance->SetPlayerId(user.Id);
  callback(true);
}

}  // namespace moonmill
