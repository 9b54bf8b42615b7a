/*
 * Puts the input in the cloud as the player's document as soon as the player's id is set, then
 * requires the game to start and play on it.
 */
#include "data/player/PlayerManager.h"
#include "data/saving/FirestorePlayerModel.h"
#include "fuzz/Trial.h"
#include "services/cloud/CloudDatabase.h"

namespace {

bool IsReadable(std::string_view document) {
  try {
    moonmill::FirestoreHelper::Convert(engine::ParseJson(document));
    return true;
  } catch (const engine::ReadError&) {
    return false;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view document = fuzz::AsText(data, size);
  fuzz::Trial trial;
  bool stored = false;
  moonmill::PlayerManager::OnPlayerIdSet.Add(&trial, [&](const std::string& id) {
    services::CloudDatabase(trial.Folder() / "cloud/documents.db").Set("users", id, document);
    stored = true;
  });
  fuzz::Require(trial.Start() && stored, "the game signs in and starts on any cloud document");
  // A document that can't be converted must leave the player's earlier progress in place.
  if (!IsReadable(document)) trial.RequireProgressKept();
  trial.Play();
  return 0;
}
