/*
 * Pins down the exact texts that FormatHelper makes for numbers, prices and durations, and the
 * colour tags that ShownNumber, ShownCost and MarkSuffixes add for labels. The helper's own
 * results stay free of colour tags.
 */
#include "core/CoreTest.h"
#include "core/format/FormatHelper.h"
#include "core/widgets/ShownAmount.h"
#include "data/costs/CurrencyCost.h"
#include "factory/idle/ResourceCost.h"

namespace moonmill {
namespace {

class FormatTest : public CoreTest {
 protected:
  engine::Ref<FormatHelper> Helper = Make<FormatHelper>();
};

TEST_F(FormatTest, NumbersShowThreeDigitsAndASuffix) {
  // The suffix is chosen before rounding, so 999999 is 999.999k and shows as 1000k instead of 1M.
  // From 1e27 on the text turns to an exponent, and a negative number is written out with
  // separators.
  const std::vector<std::pair<double, std::string>> cases{
      {0, "0"},         {999, "999"},     {999.4, "999"},    {1000, "1k"}, {1050, "1.05k"},
      {12345, "12.3k"}, {123456, "123k"}, {999999, "1000k"}, {1e6, "1M"},  {2.5e24, "2.5S"},
      {1e26, "100S"},   {1e27, "1e27"},   {-1234, "-1,234"}};
  for (const auto& [number, text] : cases) EXPECT_EQ(Helper->FormatNumber(number, "unregistered"), text);
}

// The formatters' texts are plain; in our font "227Q" reads as "2270" and "21s" as seconds, so a label draws
// the suffix in a colour of its own.
TEST_F(FormatTest, LabelsGetTheSuffixInAColourOfItsOwn) {
  const std::string gold = "<color=#FFC83D>";
  const auto cost = std::make_shared<ResourceCost>("points", 2.1e22);
  EXPECT_EQ(Helper->FormatNumber(2.27e20), "227Q");
  EXPECT_EQ(Helper->FormatCost(cost), "<sprite name=\"points\">21s");
  EXPECT_EQ(ShownNumber(2.27e20), "227" + gold + "Q</color>");
  EXPECT_EQ(ShownNumber(999), "999");
  EXPECT_EQ(ShownNumber(1e27), "1e27");
  EXPECT_EQ(ShownCost(cost), "<sprite name=\"points\">21" + gold + "s</color>");
  EXPECT_EQ(Helper->FormatTimer(21), "21s");

  // A suffix must follow a digit directly and end the word: the s inside the sprite tag, the
  // spaced kegs, 4Ms and 2kB stay as they are. Marking a marked text again must change nothing.
  const std::vector<std::pair<std::string, std::string>> texts{
      {"x1.5k", "x1.5" + gold + "k</color>"},
      {"1.2M/80s", "1.2" + gold + "M</color>/80" + gold + "s</color>"},
      {"<sprite name=ring2s>3 kegs", "<sprite name=ring2s>3 kegs"},
      {"4Ms and 2kB", "4Ms and 2kB"}};
  for (const auto& [text, marked] : texts) {
    EXPECT_EQ(MarkSuffixes(text), marked);
    EXPECT_EQ(MarkSuffixes(marked), marked);
  }
}

TEST_F(FormatTest, DurationsShowTheirTwoLargestUnits) {
  // Smaller units are cut, not rounded: 3725 is 1h 2m 5s and shows as 1h 2m. A zero second unit is
  // kept. The seconds are narrowed to 32 bits, so 2^32 + 5 shows as 5s.
  const std::vector<std::pair<int64_t, std::string>> cases{{59, "59s"},       {60, "1m 0s"},
                                                           {3599, "59m 59s"}, {3725, "1h 2m"},
                                                           {86400, "1d 0h"},  {(1LL << 32) + 5, "5s"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(Helper->FormatTimer(seconds), text);
  EXPECT_EQ(Helper->FormatTimer(59.9), "59s");
}

TEST_F(FormatTest, PricesShowTheirSprite) {
  EXPECT_EQ(Helper->FormatCost(std::make_shared<CurrencyCost>("hard", 1500)),
            "<sprite name=\"hard\">" + Helper->FormatNumber(1500));
  EXPECT_EQ(Helper->FormatCost(std::make_shared<ResourceCost>("points", 12)), "<sprite name=\"points\">12");
  // A missing cost counts as free.
  EXPECT_EQ(Helper->FormatCost(nullptr), "Free");
}

}  // namespace
}  // namespace moonmill
