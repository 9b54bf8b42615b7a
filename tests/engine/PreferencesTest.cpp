/*
 * Checks which preferences outlive a restart, how a damaged file and a failed save are handled,
 * and which addresses the desktop agrees to open.
 */
#include "engine/platform/Preferences.h"

#include "engine/platform/Desktop.h"
#include "engine/platform/Files.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using PreferencesTest = support::EngineTest;

TEST_F(PreferencesTest, LastOnlyOnceFlushedOrPaused) {
  Preferences::SetInt("music", 0);
  Preferences::SetFloat("volume", 0.1f);
  Engine->SetPaused(true);
  // Set after the pause had saved the rest, and never flushed, so the restart loses it.
  Preferences::SetString("name", "lost");
  Restart();
  EXPECT_EQ(Preferences::GetInt("music", 1), 0);
  EXPECT_EQ(Preferences::GetFloat("volume"), 0.1f);
  EXPECT_EQ(Preferences::GetString("music", "no text"), "no text");
  EXPECT_FALSE(Preferences::Has("name"));
}

TEST_F(PreferencesTest, ADamagedFileIsKeptAsideAndAFailedFlushIsTriedAgain) {
  ASSERT_FALSE(WriteFile(DataFolder.Path() / "preferences.json", "[1"));
  ExpectError("was kept as 'preferences.json.damaged-1'");
  Preferences::SetInt("music", 3);
  {
    ExpectError("Failed to save the preferences");
    const FileFaults faults([](FileStep, const auto&) { return std::make_error_code(std::errc::io_error); });
    Preferences::Flush();
  }
  // The failed flush must leave the value marked as unsaved, or this one would find nothing to
  // write and the 3 would be lost.
  Preferences::Flush();
  Restart();
  EXPECT_EQ(Preferences::GetInt("music"), 3);
}

TEST_F(PreferencesTest, TheDesktopOpensOnlyWebAndMailAddresses) {
  ExpectWarning("is no web or mail address");
  for (const char* url :
       {"https://moonmill.example", "mailto:help@moonmill.example", "/bin/sh", "file:///etc", ""}) {
    Desktop::OpenUrl(url);
  }
  EXPECT_EQ(Log.Count("is no web or mail address"), 3);
}

}  // namespace
}  // namespace engine
