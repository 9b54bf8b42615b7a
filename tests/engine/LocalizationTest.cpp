/*
 * Reads a small text table put in place of the real asset, then replaces it at run time and
 * watches a live label follow.
 */
#include "engine/ui/Localization.h"

#include "engine/assets/Assets.h"
#include "engine/ui/Label.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class LocalizationTest : public support::EngineTest {
 protected:
  LocalizationTest() {
    // The table mixes a byte order mark, both line endings and a quoted cell holding a comma,
    // doubled quotes and a line break. The last cell holds a backslash and an n, which lookup
    // returns as a line break.
    Assets::Override("texts/Localization.txt",
                     "\xEF\xBB\xBFKey,English\r\nHello,Hi\r\nGift,\"{1}, \"\"{0}\"\"\nfor you\"\nTwo,a\\nb");
  }
};

TEST_F(LocalizationTest, ReadsQuotedCellsAndReportsAMissingKeyOnce) {
  EXPECT_EQ(Localization::Format("Gift", "gems", 3), "3, \"gems\"\nfor you");
  EXPECT_EQ(Localization::Get("Two"), "a\nb");

  int lines = 0;
  OnLog.Add(&Listener, [&lines] { ++lines; });
  ExpectError("'Absent'");
  EXPECT_EQ(Localization::Get("Absent") + Localization::Get("Absent"), "AbsentAbsent");
  EXPECT_EQ(lines, 1);
}

TEST_F(LocalizationTest, ADownloadRefreshesLabelsUnlessItIsBroken) {
  const auto label =
      Spawn(R"({"Components": [{"$type": "Label"}, {"$type": "UILocalize", "Key": "Hello"}]})")->Get<Label>();
  for (const char* broken : {"", "<html>Hello,there</html>", "Key,English\nHello,\"cut sh"}) {
    EXPECT_FALSE(Localization::Load(broken)) << broken;
  }
  EXPECT_EQ(label->Text(), "Hi");

  EXPECT_TRUE(Localization::Load("Key,English\nHello,Good evening\n"));
  EXPECT_EQ(label->Text(), "Good evening");
  // The second table has no "Two", so a load adds to the earlier texts instead of dropping them.
  EXPECT_TRUE(Localization::Exists("Two"));
}

}  // namespace
}  // namespace engine
