/*
 * Plays the part of an ad network by keeping one slot per ad format and a single player for both.
 * `Load` and `Show` only note what is wanted; `Run` then does the work once a frame and raises the
 * callbacks from there, so no caller hears back within its own call. `Serve` handles loads and
 * failed displays, and `Play` carries a shown ad to its end.
 */
#include "services/ads/LocalAdNetwork.h"

#include "services/ServiceMode.h"

namespace services {
namespace {

// `Fail` counts as having fill because in that mode ads do load and only their display goes wrong.
bool HasFill() {
  const ServiceMode mode = ModeOf(Service::Ads);
  return mode == ServiceMode::Ok || mode == ServiceMode::Fail;
}

}  // namespace

void LocalAdNetwork::ShowDebugger() {
  for (const auto& [format, slot] : _slots)
    engine::LogInfo("Ad unit \"" + slot.UnitId + (slot.Loaded ? "\" is loaded" : "\" is not loaded"));
}

void LocalAdNetwork::Load(AdFormat format, const std::string& unitId) {
  Slot& slot = _slots.at(format);
  // An ad loaded for another unit is dropped; asking again for the same unit keeps it.
  if (std::exchange(slot.UnitId, unitId) != unitId) slot.Loaded = false;
  slot.SecondsToLoad = 0;
}

bool LocalAdNetwork::IsReady(AdFormat format, const std::string& unitId) const {
  const Slot& slot = _slots.at(format);
  return slot.Loaded && slot.UnitId == unitId && HasFill();
}

void LocalAdNetwork::Show(AdFormat format, const std::string& unitId, const std::string& /*placement*/) {
  Slot& slot = _slots.at(format);
  // The player is shared, so a second ad fails while one is on screen, whatever its format.
  slot.DisplayFailed = !IsReady(format, unitId) || _player || ModeOf(Service::Ads) == ServiceMode::Fail;
  slot.Loaded = false;
  if (slot.DisplayFailed) return;
  _player.emplace();
  _playing = format;
  _displayReported = false;
}

void LocalAdNetwork::CreateBanner(const std::string& unitId, BannerPosition position) {
  HideBanner(unitId);
  const auto banner = _banners[unitId] = engine::Instantiate(engine::Prefab("ads/StandInBanner"));
  banner->Find(position == BannerPosition::TopCenter ? "Top" : "Bottom")->SetActive(true);
}

void LocalAdNetwork::HideBanner(const std::string& unitId) {
  // An unknown unit yields an empty reference, so hiding a banner that was never made does
  // nothing.
  if (const auto banner = std::exchange(_banners[unitId], {})) engine::Destroy(banner);
}

void LocalAdNetwork::Run(engine::Phase phase) {
  if (phase != engine::Phase::Completions) return;
  if (std::exchange(_initializing, false)) OnInitialized.Raise();
  const float seconds = engine::Time::UnscaledDelta();
  Serve(AdFormat::Interstitial, seconds);
  Serve(AdFormat::Rewarded, seconds);
  if (_player) Play(seconds);
}

void LocalAdNetwork::Serve(AdFormat format, float seconds) {
  Slot& slot = _slots.at(format);
  if (std::exchange(slot.DisplayFailed, false))
    return CallbacksOf(format).OnDisplayFailed.Raise(DisplayError);
  // An ad does not outlast the connection, and is fetched again when that is back.
  if (!HasFill() && std::exchange(slot.Loaded, false)) slot.SecondsToLoad = 0;

  if (!slot.SecondsToLoad || ModeOf(Service::Ads) == ServiceMode::Stall) return;
  *slot.SecondsToLoad -= seconds;
  // `Load` sets 0, so the next `Run` tries at once. After a failure the wait is 5 seconds: frames
  // of 0.5 seconds make it ten of them.
  if (*slot.SecondsToLoad > 0) return;
  slot.Loaded = HasFill();
  if (slot.Loaded) {
    // The slot is settled before the callback, so that a handler may call `Load` without its
    // request being overwritten.
    slot.SecondsToLoad.reset();
    CallbacksOf(format).OnLoaded.Raise();
  } else {
    slot.SecondsToLoad = RetrySeconds;
    CallbacksOf(format).OnLoadFailed.Raise(NoFill);
  }
}

void LocalAdNetwork::Play(float seconds) {
  const AdCallbacks& callbacks = CallbacksOf(_playing);
  if (!std::exchange(_displayReported, true)) callbacks.OnDisplayed.Raise();
  const auto progress = _player->Advance(seconds);
  if (progress == StandInPlayer::Progress::Playing) return;
  // The player goes before the callbacks do, since a handler that shows the next ad would
  // otherwise find the screen taken and fail.
  _player.reset();
  if (progress == StandInPlayer::Progress::Finished && _playing == AdFormat::Rewarded)
    callbacks.OnRewardReceived.Raise();
  callbacks.OnHidden.Raise();
}

}  // namespace services
