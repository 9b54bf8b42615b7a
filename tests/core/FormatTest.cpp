#include "core/CoreTest.h"
#include "core/format/FormatHelper.h"
#include "data/costs/CurrencyCost.h"
#include "factory/idle/ResourceCost.h"

namespace moonmill {
namespace {

class FormatTest : public CoreTest {
 protected:
  engine::Ref<FormatHelper> Helper = Make<FormatHelper>();
};

TEST_F(FormatTest, NumbersShowThreeDigitsAndASuffix) {
  const std::vector<std::pair<double, std::string>> cases{
      {0, "0"},         {999, "999"},     {999.4, "999"},    {1000, "1k"}, {1050, "1.05k"},
      {12345, "12.3k"}, {123456, "123k"}, {999999, "1000k"}, {1e6, "1M"},  {2.5e24, "2.5S"},
      {1e26, "100S"},   {1e27, "1e27"},   {-1234, "-1,234"}};
  for (const auto& [number, text] : cases) EXPECT_EQ(Helper->FormatNumber(number, "unregistered"), text);
}

TEST_F(FormatTest, DurationsShowTheirTwoLargestUnits) {
  const std::vector<std::pair<int64_t, std::string>> cases{{59, "59s"},       {60, "1m 0s"},
                                                           {3599, "59m 59s"}, {3725, "1h 2m"},
                                                           {86400, "1d 0h"},  {(1LL << 32) + 5, "5s"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(Helper->FormatTimer(seconds), text);
  EXPECT_EQ(Helper->FormatTimer(59.9), "59s");
}

TEST_F(FormatTest, PricesShowTheirSprite) {
  EXPECT_EQ(Helper->FormatCost(std::make_shared<CurrencyCost>("hard", 1500)), "<sprite name=\"hard\">1.5k");
  EXPECT_EQ(Helper->FormatCost(std::make_shared<ResourceCost>("points", 12)), "<sprite name=\"points\">12");
  EXPECT_EQ(Helper->FormatCost(nullptr), "Free");
}

}  // namespace
}  // namespace moonmill
