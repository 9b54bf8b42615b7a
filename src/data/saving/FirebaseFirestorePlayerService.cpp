/*
 * Reconciles the player in memory with one cloud document, found by the user's id.
 * `InitializePlayer` has to run first: it reads the document and lets `Merge` decide which copy
 * stands. What it learns stays in `_db`, `_readAnswered` and `_lastSave`, by which
 * `ReasonsNotToSend` later holds back writes that are needless or might destroy an unseen
 * document. A completed write moves `_lastSave` on, so an unchanged player is not sent twice. The
 * player is replaced only through the store, which may refuse.
 */
#include "data/saving/FirebaseFirestorePlayerService.h"

#include "core/helpers/LogHelper.h"
#include "data/backend/BackendManager.h"
#include "data/errors/CloudLog.h"
#include "data/player/PlayerManager.h"
#include "data/saving/FirestorePlayerModel.h"
#include "data/saving/StoredPlayer.h"
#include "engine/platform/Files.h"
#include "engine/scene/System.h"
#include "engine/text/Strings.h"
#include "services/cloud/Cloud.h"

namespace moonmill {
namespace {

constexpr const char* UsersCollection = "users";
constexpr const char* DocumentReadFailed = "Get firestore document encountered an error: {0}";

// The id may come from the save file, and becomes part of the document's path.
std::string UsableUserId(const std::string& id) { return engine::IsSafeFileName(id) ? id : ""; }

}  // namespace

void FirebaseFirestorePlayerService::InitializePlayer(engine::Callback<bool> callback) {
  _userId = UsableUserId(PlayerManager::Instance->GetPlayerId());
  // Lets an id that is set later still arrive. That alone starts no read, so `_db` stays null and
  // writes are held back.
  PlayerManager::OnPlayerIdSet.Add(this, &FirebaseFirestorePlayerService::SetUserId);
  if (_userId.empty()) {
    LogHelper::LogSdk("InitializePlayer: _userId is null or empty");
    return callback(true);
  }

  LogHelper::LogSdk("Getting user document from Firestore");
  // No write of this run has completed yet, so the first save of a stamped player is sent even if
  // the document already holds the same stamp.
  _lastSave = NeverSaved;
  _db = &engine::Use<services::Cloud>();
  const auto onRead = [this, callback](const services::CloudResult<std::optional<engine::Value>>& read) {
    LogCloudFailure(read, "Get firestore document was canceled.", DocumentReadFailed);
    // An answer that there is no document counts too. After a failed or canceled read this stays
    // false, and nothing is written over a document that was not seen.
    _readAnswered = read.Completed();
    if (_readAnswered) Merge(read.Answer);
    // Comes after the merge, so the caller finds the player that won. It is true even when the
    // read failed, since the game can go on with the local player.
    callback(true);
    // A cloud without the document, new or rebuilt after damage, is given it now rather than at the next
    // pause, which a crash might never reach.
    if (_readAnswered && !read.Answer) SetPlayerData(PlayerManager::Instance->Player, {});
  };
  _db->GetDocument(UsersCollection, _userId).Then(this, onRead);
}

void FirebaseFirestorePlayerService::SetPlayerData(const PlayerModel& model,
                                                   engine::Callback<bool> callback) {
  const std::vector<std::string> reasons = ReasonsNotToSend(model);
  for (const std::string& reason : reasons) LogHelper::LogSdk(reason);
  // A write held back is reported as a success, because nothing was tried that could fail.
  if (!reasons.empty()) return callback(true);

  LogHelper::LogSdk("Sending player data to Firestore");
  // The stamp is copied now because the player may change before the answer. If 50 was sent and
  // the player is at 60 by then, `_lastSave` becomes 50 and the next save still sends 60.
  const auto onWritten = [this, callback, sent = model.LastSave](const services::CallOutcome& write) {
    LogCloudFailure(write, "Set firestore document was canceled.",
                    "Set firestore document encountered an error: {0}");
    if (write.Faulted()) {
      LogHelper::LogWarning(engine::Format("The player's cloud document was not written: {0}", write.Error));
    }
    // After a failure the old stamp stays, so the next save tries again.
    if (write.Completed()) _lastSave = sent;
    callback(write.Completed());
  };
  _db->SetDocument(UsersCollection, _userId, engine::ToValue(FirestoreHelper::ToFirestore(model)))
      .Then(this, onWritten);
}

void FirebaseFirestorePlayerService::DeletePlayerData(engine::Callback<> callback) {
  constexpr std::string_view failed = "The player's cloud document was not deleted: {0}";
  // On every path the callback runs once the outcome is known; a failure shows only in the log.
  if (!_db || _userId.empty()) {
    LogHelper::LogError(engine::Format(failed, "the player is not signed in"));
    return callback();
  }
  _db->DeleteDocument(UsersCollection, _userId)
      .Then(this, [callback, failed](const services::CallOutcome& deletion) {
        if (!deletion.Completed()) {
          LogHelper::LogError(
              engine::Format(failed, deletion.Canceled() ? "the call was canceled" : deletion.Error));
        }
        callback();
      });
}

void FirebaseFirestorePlayerService::HandleAppQuit() { engine::Use<services::Cloud>().Dispose(); }

void FirebaseFirestorePlayerService::ConsumeItems(const ItemCost& /*items*/,
                                                  engine::Callback<bool> /*callback*/) {
  LogHelper::LogSdk("Firebase service doesn't implement ConsumeItems");
}

void FirebaseFirestorePlayerService::UpdateItemsCustomData(const PlayerItemList& /*items*/,
                                                           engine::Callback<bool> /*callback*/) {
  LogHelper::LogSdk("Firebase service doesn't implement UpdateItemsCustomData");
}

void FirebaseFirestorePlayerService::SetUserId(const std::string& userId) {
  // An id already in use is never replaced, and the first event ends the subscription either way.
  if (_userId.empty()) {
    LogHelper::LogSdk("Setting _userId from event");
    _userId = UsableUserId(userId);
  }
  PlayerManager::OnPlayerIdSet.Remove(this, &FirebaseFirestorePlayerService::SetUserId);
}

void FirebaseFirestorePlayerService::Merge(const std::optional<engine::Value>& document) {
  PlayerManager& store = *PlayerManager::Instance;
  // A blank player who began because the save was missing or unreadable gives way to any copy the cloud
  // holds.
  const bool startedBlank = store.EndBlankStart();
  if (!document) return LogHelper::LogSdk(engine::Format("Document {0} does not exist!", _userId));
  FirestorePlayerModel remote;
  try {
    remote = FirestoreHelper::Convert(*document);
  } catch (const engine::ReadError& error) {
    // The local player stays. The read counts as answered, so the next save that is sent
    // overwrites this document.
    return LogHelper::LogWarning(
        engine::Format("The player's cloud document {0} is unreadable ({1}); the save file will replace it",
                       _userId, error.what()));
  }
  // With the local stamp at 200, a document at 150 or 200 is passed over and one at 250 goes on.
  // Either force flag, or a blank start, lets even the one at 150 through.
  if (!remote.ForceReset && !remote.ForceUpdate && !startedBlank &&
      remote.LastSave <= store.Player.LastSave) {
    return;
  }

  const std::string& savedId = store.SavedPlayerId();
  // Must happen before `SetPlayerModel` below, as it is the player in memory that gets written
  // aside. An empty saved id means that no other player's save is at stake.
  if (!savedId.empty() && savedId != _userId) {
    store.KeepSaveAside(engine::Format("the cloud's copy of another player, {0}, replaced the save of {1}",
                                       _userId, savedId));
  } else if (startedBlank && store.Player.LastSave != NeverSaved) {
    store.KeepSaveAside("the cloud's copy replaced a player who had begun blank");
  }
  // Tested first, so a document with both flags set gives a blank player and not its stored one.
  if (remote.ForceReset) {
    store.SetPlayerModel(BlankPlayer(remote.PlayerId, 0));
  } else {
    LogCloudLine("loading server player info");
    store.SetPlayerModel(FirestoreHelper::FromFirestore(remote));
  }
}

std::vector<std::string> FirebaseFirestorePlayerService::ReasonsNotToSend(const PlayerModel& model) const {
  std::vector<std::string> reasons;
  // Compares for equality, not for order: after a reset the player's stamp is 0, which differs
  // from a `_lastSave` of 300 and is sent.
  if (model.LastSave == _lastSave)
    reasons.emplace_back("Not sending player data to Firestore because data didn't change");
  if (!_db) reasons.emplace_back("Not sending player data to Firestore because database is null");
  if (_userId.empty()) reasons.emplace_back("Not sending player data to Firestore because _userId is null");
  if (BackendManager::Instance && BackendManager::Instance->IsOffline) {
    reasons.emplace_back("Not sending player data to Firestore because session is offline");
  }
  // Asked only when a read was sent, as a null `_db` has given its own reason above.
  if (_db && !_readAnswered)
    reasons.emplace_back("Not sending player data to Firestore because the document was not read");
  return reasons;
}

}  // namespace moonmill
