/*
 * Runs one whole game in a temporary folder for the fuzz targets. The constructor writes a good
 * save, the target overwrites or adds files, and Start then loads them. RequireProgressKept has to
 * come before Play, which ends by quitting the game.
 */
#include "fuzz/Trial.h"

#include "data/player/PlayerManager.h"
#include "drive/Finger.h"
#include "drive/Monkey.h"
#include "engine/platform/Files.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameBuilder.h"
#include "support/Folders.h"

namespace fuzz {
namespace {

// Soon after the good save was made.
constexpr double StartUtcSeconds = 1'800'100'000;

std::string GoodSave() {
  return engine::ReadFile(support::TestsFolder() + "/fuzz/corpus/save_file/good").Bytes;
}

moonmill::PlayerInfoModel MainGameOf(const std::string& save) {
  return engine::FromValue<moonmill::PlayerInfoModel>(
      engine::ParseJson(save).Get("PlayerInfoModels").Get("MainGame"));
}

}  // namespace

Trial::Trial() {
  engine::SetTerminalLogLevel(engine::LogLevel::Exception);
  Write("player", GoodSave());
}

void Trial::Write(const std::string& file, std::string_view bytes) const {
  // WriteFile's result converts to true on failure, hence the negation.
  Require(!engine::WriteFile(Folder() / file, bytes), "the trial's files can be written");
}

std::string Trial::Read(const std::string& file) const { return engine::ReadFile(Folder() / file).Bytes; }

bool Trial::Start() {
  // The session exists before loading can fail, so Logged may also be asked after Start has
  // returned false.
  _game.emplace(drive::SessionOptions{.DataFolder = Folder(), .Now = StartUtcSeconds});
  _game->Log.Allow("*");
  if (!_game->RunUntil([this] { return _game->Loaded(); }, 40)) return false;
  _game->RunSeconds(0.5);
  _game->Away(3600);
  return true;
}

void Trial::RequireProgressKept() {
  // The comparison reads the file, so without this save it would see the state from before the
  // game ran.
  moonmill::PlayerManager::Instance->SavePlayerData();
  const moonmill::PlayerInfoModel before = MainGameOf(GoodSave()), after = MainGameOf(Read("player"));
  for (const auto& [currency, balance] : before.Currencies) {
    Require(after.Currencies.GetOr(currency) >= balance, "the save keeps its " + currency);
  }
  for (const moonmill::PlayerItemModel& item : before.Items) {
    // Items are matched by id, so their order may change; more than before is fine, but 4 left of
    // 5 is a broken promise.
    const auto kept = std::ranges::find(after.Items, item.Id, &moonmill::PlayerItemModel::Id);
    Require(kept != after.Items.end() && kept->AmountRemaining >= item.AmountRemaining,
            "the save keeps its " + item.Name);
  }
}

void Trial::Play() {
  drive::Finger finger(*_game);
  // The seed comes from the save on disk, so the same input leads to the same taps and a crash can
  // be repeated.
  engine::Random chance(std::hash<std::string>()(Read("player")));
  for (const char* button :
       {"Buttons/Collect", "Buttons/Collect", "Action/Claim", "ShopTab", "MapTab", "WorkshopTab"}) {
    _game->RunSeconds(0.3);
    // A button that the input has kept off the screen is skipped and not treated as a failure.
    if (const auto target = drive::Finger::Find(button)) finger.Tap(target->Point);
    engine::DrawList list;
    // The list is thrown away; building it runs the drawing code on whatever the input led to.
    engine::FrameBuilder().Build(list);
  }
  drive::RunMonkey(*_game, chance, 10);
  _game->Quit();
}

}  // namespace fuzz
