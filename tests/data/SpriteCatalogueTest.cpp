/*
 * Checks how a name is turned into a sprite, through a replaced catalogue text and through the
 * built one, and how long a loader component keeps its sprite. Answers come by callback, so frames
 * have to run before a result is read.
 */
#include "data/BootTest.h"
#include "data/sprites/DynamicSpriteLoader.h"

namespace moonmill {
namespace {

class SpriteCatalogueTest : public BootTest {
 public:
  // Gives "no answer" if the callback has not run within three frames, which tells silence apart
  // from a sprite with an empty name.
  std::string Mapped(const std::string& name) {
    std::string answer = "no answer";
    SpriteManager::Instance->GetMappedSprite(
        name, {&Listener, [&](const engine::Sprite& sprite) { answer = sprite.Name(); }});
    RunFrames(3);
    return answer;
  }
};

TEST_F(SpriteCatalogueTest, MapsNamesAndFallsBackToTheDefault) {
  // Rows end in CRLF, CR and LF by turns. The first of the two `a` rows wins, `d` has one field
  // more than the others, and `e` and `f` refer to sprites that do not exist.
  engine::Assets::Override(
      "texts/Sprites.txt",
      "a,icon_info\r\na,logo\rb,icon_info,ui\nc,icon_info,map\nd,icon_info,ui,x\ne,gone\nf,icon_info,gone");
  Boot();
  EXPECT_EQ(Mapped("a"), "icon_info");
  EXPECT_EQ(Mapped("b"), "icon_info");
  EXPECT_EQ(Mapped("c"), "");

  ExpectError("Missing mapped sprite d");
  ExpectError("Missing sprite gone");
  ExpectError("Missing sprite gone[icon_info]");
  for (const char* name : {"d", "e", "f"}) EXPECT_EQ(Mapped(name), SpriteManager::Instance->DefaultSpriteKey);
}

TEST_F(SpriteCatalogueTest, TheBuiltCatalogueKnowsEverySpriteByItsOwnName) {
  Boot();
  EXPECT_EQ(Mapped("UI_generator_1"), "UI_generator_1");
}

TEST_F(SpriteCatalogueTest, ALoaderHoldsItsSpriteWhileEnabled) {
  Boot();
  const auto object = Spawn(R"({"Components": [{"$type": "SpriteRenderer"},
      {"$type": "DynamicSpriteLoader", "Target": ".", "LoadOnEnable": true, "Key": "icon_info"}]})");
  RunFrames(2);
  EXPECT_EQ(object->Get<engine::SpriteRenderer>()->Sprite.Name(), "icon_info");
  object->SetActive(false);
  EXPECT_FALSE(object->Get<engine::SpriteRenderer>()->Sprite);
}

}  // namespace
}  // namespace moonmill
