/*
 * Covers how panels take turns and what a confirmation dialog does with its borrowed rows and
 * buttons. Queued callbacks wait until no panel is showing, and tests move the queue on by going
 * back or by letting time run. Another test follows an element that changes parent while a listed
 * panel is open. The last one fills the same dialog twice from a counting pool, to show that
 * handlers and pooled objects of the first fill are let go exactly once.
 */
#include "shell/ShellTest.h"
#include "shell/dialogs/ConfirmationDialogButton.h"
#include "shell/dialogs/GlimmetConfirmationDialog.h"
#include "shell/dialogs/MoveUIToFront.h"
#include "shell/screen/PoolInstances.h"

namespace moonmill {
namespace {

class DialogsTest : public ShellTest {
 public:
  DialogsTest() { Boot(); }

  // Queues a callback that opens the panel, not the panel itself; the name is copied because the
  // callback runs later.
  void Queue(const std::string& panelName, int priority) {
    PanelManagerInstance::Instance->ShowWhenNothingShowing(
        {&Listener, [panelName] { PanelsEvents::ShowPanel(panelName); }}, priority);
  }
};

TEST_F(DialogsTest, QueuedDialogsComeOneAtATimeByPriorityThenInOrder) {
  // Already open, so it stays first even though a dialog of priority 400 is queued behind it. The
  // two at -10 then keep the order in which they were queued.
  Show("ConfirmationDialog");
  Queue("HelpDialog", -10);
  Queue("DeleteDataDialog", -10);
  Queue("SettingsDialog", 400);
  Game.RunSeconds(1);
  for (const char* expected : {"ConfirmationDialog", "SettingsDialog", "HelpDialog", "DeleteDataDialog"}) {
    EXPECT_EQ(TopPanel(), expected);
    GoBack();
  }
  EXPECT_EQ(TopPanel(), "");
}

TEST_F(DialogsTest, ACallbackThatOpensNothingLeavesTheRestForTheNextTrigger) {
  Game.RunSeconds(1);
  // Runs first by its priority of 1 and opens no panel. HelpDialog then stays queued until the
  // next request, and comes before that request because 0 is above -1.
  PanelManagerInstance::Instance->ShowWhenNothingShowing([] {}, 1);
  Queue("HelpDialog", 0);
  Game.RunSeconds(1);
  EXPECT_EQ(TopPanel(), "");
  Queue("SettingsDialog", -1);
  Game.RunSeconds(1);
  EXPECT_EQ(TopPanel(), "HelpDialog");
}

TEST_F(DialogsTest, AListedPanelLiftsTheElementUntilItHides) {
  const auto home = engine::SceneObject::Create("Home"), front = engine::SceneObject::Create("Front");
  const auto element = engine::SceneObject::Create("Element", home);
  // With a sibling behind it, the element's return to index 0 shows that its old place is
  // restored; merely adding it to the parent would put it last.
  engine::SceneObject::Create("Sibling", home);
  const auto mover = element->Add<MoveUIToFront>();
  mover->PanelNames = {"HelpDialog"};
  mover->FrontParent = front;
  Show("SettingsDialog");
  EXPECT_EQ(element->Parent(), home);
  GoBack();
  Show("HelpDialog");
  EXPECT_EQ(element->Parent(), front);
  GoBack();
  EXPECT_EQ(element->Parent(), home);
  EXPECT_EQ(element->SiblingIndex(), 0);
}

struct PlainRow : ConfirmationDialogGridItem {
  bool Populate(const ConfirmationDialogModel&) override { return true; }
};

// Hands out rows without a prefab, and counts what comes back.
struct RowPool : ObjectPool {
  engine::Ref<engine::SceneObject> GetObjectForType(const std::string& name,
                                                    engine::Ref<engine::SceneObject> parent) override {
    // Other names go to the game's own pool, which has the button prefabs.
    if (name != "Row") return UIPoolInstance::Instance->UIPool->GetObjectForType(name, parent);
    const auto row = engine::SceneObject::Create(name, parent);
    row->Add<PlainRow>();
    return row;
  }
  bool PoolObject(engine::Ref<engine::SceneObject> instance, bool) override {
    ++Returned;
    instance->SetActive(false);
    // Moving the row under the pool takes it out of the dialog, so the child counts below see just
    // what is in use.
    instance->SetParent(&Object());
    return true;
  }

  int Returned = 0;
};

TEST_F(DialogsTest, ASecondFillReplacesTheFirstAndNothingIsReturnedTwice) {
  ExpectWarning("Unable to add the Unknown prefab button");
  const auto pool = engine::SceneObject::Create("Pool")->Add<RowPool>();
  const auto model = std::make_shared<ConfirmationDialogModel>();
  model->PrefabName = "Row";
  Show("ConfirmationDialog");
  const auto dialog = Only<GlimmetConfirmationDialog>();
  std::string heard;
  // Each handler copies its offer, since the loop variable is gone by the time a button is tapped.
  for (const std::string offer : {"first", "second"}) {
    dialog->SetHeader(offer, {&Listener, [&heard, offer] { heard += " closed " + offer; }});
    dialog->PopulateDialog(
        model, pool,
        std::vector<UiButtonModel>{
            {"GreenButton", {&Listener, [&heard, offer] { heard += "bought " + offer; }}, "Buy"},
            {"Unknown"}});
  }
  EXPECT_EQ(dialog->ContentTransform->ChildCount(), 1);
  EXPECT_EQ(dialog->ButtonsLayout->Object().ChildCount(), 1);
  // The unknown button warns once for each fill and adds nothing to the layout.
  EXPECT_EQ(Game.Log.Count("Unable to add the Unknown prefab button"), 2);

  Drive("tap GreenButton\ntap ConfirmationDialog/Frame/Close\nwait 1");
  EXPECT_EQ(heard, "bought second closed second");
  Show("ConfirmationDialog");
  GoBack();
  // Two fills of one row and one green button make 4. Opening and closing the dialog once more
  // must not return them again.
  EXPECT_EQ(pool->Returned, 4);
}

}  // namespace
}  // namespace moonmill
