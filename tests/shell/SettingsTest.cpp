/*
 * Drives the settings and help dialogs as a player would, then checks what reaches the desktop,
 * the labels and the audio buses. Configuration has to be set before the boot, and the sound
 * choice is checked across a restart to prove that it was saved.
 */
#include <set>

#include "data/player/PlayerManager.h"
#include "data/title/TitleManager.h"
#include "engine/platform/Desktop.h"
#include "engine/ui/Localization.h"
#include "shell/ShellTest.h"
#include "shell/audio/AudioElement.h"
#include "shell/audio/AudioManager.h"
#include "shell/settings/HelpDialog.h"

namespace moonmill {
namespace {

using SettingsTest = ShellTest;

TEST_F(SettingsTest, TheSupportMailAndTheClipboardCarryThePlayerId) {
  Boot();
  // The plus and the space need escaping in a link: the mail body must hold a%2bb%20c, while the
  // clipboard keeps the raw text.
  PlayerManager::Instance->SetPlayerId("a+b c");
  Drive("wait 1\ntap SettingsButton\nwait 1\ntap SupportButton\ntap CopyButton");
  EXPECT_TRUE(engine::Desktop::RequestedUrls().at(0).starts_with(
      "mailto:support@moonmill.example?subject=OXB "
      "Support&body=DO%20NOT%20DELETE%0d%0aUser%20Id%3a%20a%2bb%20c%0d%0a"));
  EXPECT_EQ(engine::Desktop::Clipboard(), "a+b c");
}

TEST_F(SettingsTest, HelpPagesWrapRound) {
  SetConfig("help_pages", "3");
  Boot();
  Show("HelpDialog");
  // Starting on page 1 of 3, two steps back give 3 and 2, and two steps forward give 3 and then 1,
  // so both ends are crossed.
  for (const auto& [button, page] :
       {std::pair{"PreviousPage", "3"}, {"PreviousPage", "2"}, {"NextPage", "3"}, {"NextPage", "1"}}) {
    Drive(std::string("tap ") + button);
    EXPECT_EQ(Only<HelpDialog>()->SubtitleLabel->Text(),
              engine::Localization::Get(std::string("HelpDialog_Subtitle_") + page));
    EXPECT_EQ(Only<HelpDialog>()->PageNumberLabel->Text(), std::string(page) + "/3");
  }
}

TEST_F(SettingsTest, EachHelpPageHasAPictureOfItsOwn) {
  Boot();
  Show("HelpDialog");
  const int pages = std::stoi(TitleManager::Instance->GetFromTitleData("help_pages"));
  // A set drops repeated names, so a picture shared by two pages would leave fewer entries than
  // pages.
  std::set<std::string> pictures;
  for (int page = 1; page <= pages; ++page) {
    const auto& picture = *Only<HelpDialog>()->Picture;
    EXPECT_TRUE(picture.Object().ActiveInHierarchy()) << "page " << page;
    pictures.insert(picture.Sprite.Name());
    Drive("tap NextPage");
  }
  EXPECT_EQ(pictures.size(), static_cast<size_t>(pages));
}

TEST_F(SettingsTest, MusicPlaysAndStaysOffAfterARestart) {
  Boot();
  Game.RunSeconds(1);
  EXPECT_TRUE(AudioManager::Instance->GetAudioElements("game_music_01").at(0)->Source->Playing());
  Drive("tap SettingsButton\nwait 1\ntap SoundSwitch");
  Restart();
  EXPECT_FALSE(AudioManager::Instance->MusicBusOn());
  EXPECT_FALSE(AudioManager::Instance->SfxBusOn());
}

}  // namespace
}  // namespace moonmill
