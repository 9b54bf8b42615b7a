/*
 * Checks that a CurrencyLabel writes its currency's balance into the Label beside it, also while
 * their object is inactive.
 */
#include "core/widgets/CurrencyLabel.h"

#include "data/player/PlayerManager.h"
#include "engine/ui/Label.h"
#include "support/GameTest.h"

namespace moonmill {
namespace {

using CurrencyLabelTest = support::GameTest;

TEST_F(CurrencyLabelTest, FollowsItsOwnCurrencyEvenWhileHidden) {
  Boot();
  const auto player = PlayerManager::Instance;
  // Brings the balance to exactly 7, whatever Boot left there.
  player->ChangeCurrency("hard", 7 - player->GetCurrencyBalance("hard"));
  const auto object = engine::SceneObject::Create("Balance");
  // Stays inactive until both components and the key are in place.
  object->SetActive(false);
  const auto label = object->Add<engine::Label>();
  object->Add<CurrencyLabel>()->CurrencyKey = "hard";
  object->SetActive(true);
  EXPECT_EQ(label->Text(), "7");

  object->SetActive(false);
  label->SetText("untouched");
  player->ChangeCurrency("upgrade", 5);
  EXPECT_EQ(label->Text(), "untouched");
  player->ChangeCurrency("hard", 5);
  EXPECT_EQ(label->Text(), "12");
}

}  // namespace
}  // namespace moonmill
