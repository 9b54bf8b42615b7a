/*
 * Checks which game events move each kind of task, and that the shipped levels fit together with
 * their tasks, rewards, sprites and texts. The first tests put their own tasks into the
 * configuration before the game starts, then compare the Amount of each active task before and
 * after an action. Results are lists in task order, so one action shows both the tasks that count
 * it and those that must ignore it. The last test uses the configuration as it ships and follows
 * each level's references to tasks, machines and items.
 */
#include "core/helpers/ConfigHelper.h"
#include "data/items/ItemsManager.h"
#include "data/transactions/GlimmetItemTransaction.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Localization.h"
#include "factory/bottles/BottleTap.h"
#include "factory/frenzy/Rage.h"
#include "factory/generators/GeneratorManager.h"
#include "factory/idle/ResourceManager.h"
#include "factory/machines/GlimmetGenerator.h"
#include "progression/LevelFixture.h"
#include "progression/tasks/ITaskDescription.h"
#include "shell/format/LocalizationExtension.h"
#include "tutorials/TutorialsManager.h"
#include "workers/PocklesManager.h"

namespace moonmill {

namespace {

using testing::ElementsAre;

class TaskTypesTest : public LevelFixture {
 public:
  // Makes these the level's tasks, all active at once, with the ids 1, 2, 3...
  void UseTasks(const std::vector<std::pair<std::string, std::string>>& kindsAndData) {
    std::string tasks, ids;
    int id = 0;
    for (const auto& [kind, data] : kindsAndData) {
      // The increment picks the separator and the id together: the first entry gets no comma and
      // id 1, the second a comma and id 2.
      const std::string comma = id++ == 0 ? "" : ",";
      // The data is the inside of a JSON object, without braces, so an empty string gives an empty
      // "Data" object.
      tasks += comma + Task(kind, id, 1000, R"("Data": {)" + data + "}");
      ids += comma + std::to_string(id);
    }
    // After the loop, id equals the number of tasks.
    SetTasks(id, tasks);
    SetConfig("progression", "[" + Level(0, ids) + "]");
  }

  static std::vector<double> Amounts() {
    std::vector<double> amounts;
    for (const TaskPtr& task : TasksManager::Instance->ActiveTasks()) amounts.push_back(task->Amount);
    return amounts;
  }

  // What the action adds to each active task.
  static std::vector<double> ProgressOf(const std::function<void()>& action) {
    const auto before = Amounts();
    action();
    auto progress = Amounts();
    for (size_t index = 0; index < progress.size(); ++index) progress[index] -= before[index];
    return progress;
  }

  static void Buy(const std::string& generator, int units) {
    GeneratorManager::Instance->PurchaseGenerator(generator, units, true);
  }
  static void Grant(const std::string& item) {
    GlimmetItemTransaction(item, 1, true).ApplyTransaction("test", false);
  }
  static void LevelUp(const std::string& pockle) {
    PocklesManager::Instance->LevelUpPockle(pockle, true, "test");
  }
};

constexpr const char* Any = R"("Type": "Any")";
constexpr const char* Third = R"("Type": "Specific", "Generator": "generator_3")";

TEST_F(TaskTypesTest, FloorTasksCountAfterARestart) {
  UseTasks({{"BottleTap", ""}, {"GlimmetEaten", ""}, {"GlimmetGenerated", ""}, {"Frenzy", ""}});
  Begin();
  EXPECT_THAT(ProgressOf([] {
                // Only the two taps that are not automatic count, which gives 2.
                for (const bool automatic : {false, true, false})
                  BottleTap::OnBottleTapped.Raise({}, automatic);
                GlimmetGenerator::OnGlimmetEaten.Raise("", 0, false);
                // Only gains count: the task moves by 12.5, not by the net 7.5.
                for (const double points : {12.5, -5.0})
                  ResourceManager::Instance->ModifyResource("points", points);
                Rage::OnRage.Raise();
              }),
              ElementsAre(2, 1, 12.5, 1));
}

TEST_F(TaskTypesTest, MachineTasksCountAfterARestart) {
  UseTasks({{"UnlockGenerator", Any},
            {"UpgradeGenerator", Any},
            {"UpgradeGenerator", Third},
            {"RankUpGenerator", Any},
            {"RankUpGenerator", Third}});
  Begin();
  // The first unit counts both as an unlock and as an upgrade. The tasks for generator_3 ignore
  // it.
  EXPECT_THAT(ProgressOf([] { Buy("generator_2", 1); }), ElementsAre(1, 1, 0, 0, 0));
  // Fifty more units are 50 upgrades and one rank, but no second unlock.
  EXPECT_THAT(ProgressOf([] { Buy("generator_2", 50); }), ElementsAre(0, 50, 0, 1, 0));
  // Bought outside the measurement, so that the unlock stays out of the numbers below.
  Buy("generator_3", 1);
  EXPECT_THAT(ProgressOf([] { Buy("generator_3", 50); }), ElementsAre(0, 50, 50, 1, 1));
}

TEST_F(TaskTypesTest, PockleTasksCountAfterARestart) {
  UseTasks({{"SpendPotions", ""},
            {"UnlockPockle", ""},
            {"UpgradePockle", ""},
            {"UpgradeManagers", ""},
            {"PromoteManagers", ""},
            {"ReachLevelManagers", R"("Level": "2")"}});
  Begin();
  Buy("generator_2", 1);
  EXPECT_THAT(ProgressOf([] {
                // Only spending counts: gaining 50 adds nothing, and the change of -7 adds 7.
                for (const int coins : {50, -7}) Player().ChangeCurrency("upgrade", coins);
              }),
              ElementsAre(7, 0, 0, 0, 0, 0));
  EXPECT_EQ(ProgressOf([] { Grant("pockle_3"); })[1], 1);
  // This level-up brings the Pockle to level 2, which the last task asks for, so that task gains 1
  // as well. The next level-up goes past 2 and must not count again.
  EXPECT_THAT(ProgressOf([] { LevelUp("pockle_3"); }), ElementsAre(0, 0, 1, 1, 0, 1));
  EXPECT_EQ(ProgressOf([] { LevelUp("pockle_3"); })[5], 0);
  EXPECT_THAT(ProgressOf([] { PocklesManager::OnPockleRankUp.Raise("pockle_3"); }),
              ElementsAre(0, 0, 0, 0, 1, 0));
}

TEST_F(TaskTypesTest, NothingGatedCountsBeforeItsTutorial) {
  Game.SetSkipTutorials(false);
  // Each kind appears twice. The first pair opens with the two FTUE tutorials, one kind at a time,
  // but the second pair stays at 0 until 03_Rage, so the kind alone does not decide when a task
  // counts.
  UseTasks({{"BottleTap", ""}, {"GlimmetEaten", ""}, {"BottleTap", ""}, {"GlimmetEaten", ""}});
  Boot();
  const auto play = [] {
    BottleTap::OnBottleTapped.Raise({}, false);
    GlimmetGenerator::OnGlimmetEaten.Raise("", 0, false);
  };
  const auto after = [&](const char* tutorial) {
    // Skipped tutorials add up over the calls, so tasks opened by an earlier one go on counting in
    // the later results.
    TutorialsManager::Instance->SkipTutorial(tutorial);
    return ProgressOf(play);
  };
  EXPECT_THAT(ProgressOf(play), ElementsAre(0, 0, 0, 0));
  EXPECT_THAT(after("01_FTUE_2"), ElementsAre(0, 1, 0, 0));
  EXPECT_THAT(after("01_FTUE_3"), ElementsAre(1, 1, 0, 0));
  EXPECT_THAT(after("03_Rage"), ElementsAre(1, 1, 1, 1));
}

TEST_F(TaskTypesTest, SeededTasksStartFromWhatThePlayerHas) {
  // The level is given as a number here and as text in the test above; both forms must work.
  UseTasks({{"UnlockGenerator", Third},
            {"UnlockGenerator", R"("Type": "All")"},
            {"UpgradeGenerator", Third},
            {"UpgradeManagers", ""},
            {"ReachLevelManagers", R"("Level": 3)"},
            {"UpgradePockle", ""}});
  Begin();
  Buy("generator_1", 1);
  Buy("generator_3", 1);
  Buy("generator_3", 6);
  Player().SetCounter("POCKLE_LEVEL_pockle_1", 2);
  Player().SetCounter("POCKLE_LEVEL_pockle_2", 4);
  // An index of -1 puts the level before its first task. With the active tasks dropped too,
  // CheckIfCanAddMoreTasks makes all six anew and fills them from the state set up above.
  Player().SetCounter("LastTaskIndex_0", -1);
  TasksManager::Instance->DropActiveTasks();
  // Cleared just before the tasks are made, so that the first two events below come from that
  // call.
  Analytics->Events.clear();
  const TaskList tasks = TasksManager::Instance->CheckIfCanAddMoreTasks();

  // Generator_3 is owned, which gives 1; two machines are unlocked, which gives 2; and its 1 + 6
  // units give 7. One Pockle has reached level 3, the one at level 4. UpgradePockle starts at 0
  // whatever the levels are.
  EXPECT_THAT(Amounts(), ElementsAre(1, 2, 7, 4, 1, 0));
  // The "All" task has 2 of 3 and is still open.
  EXPECT_EQ(tasks.at(1)->Objective, 3);
  // A task that its starting amount already fulfils is completed at once, and that event comes
  // before its start.
  EXPECT_EQ(Analytics->Events.at(0), "TaskAction COMPLETED 1");
  EXPECT_EQ(Analytics->Events.at(1), "TaskAction STARTED 1");
}

using ShippedLevelsTest = support::GameTest;

TEST_F(ShippedLevelsTest, CanEachBeShownAndFinished) {
  // A task of a later level names a machine that this floor does not have.
  ExpectWarning("Unable to get generator current index");
  Boot();
  const TaskList& templates = TasksManager::Instance->TasksModel().Tasks;
  const auto levels = ConfigHelper::LoadConfig<std::vector<ProgressionModel>>("progression").value();
  const auto expectPays = [](const std::shared_ptr<ITransaction>& reward) {
    // Ends only this lambda, not the test, and keeps a null reward from being read below.
    ASSERT_TRUE(reward);
    if (const auto* item = dynamic_cast<ItemTransaction*>(reward.get()))
      EXPECT_TRUE(item->IsReward && item->ItemModel()) << item->ItemName;
  };
  for (int number = 0; const ProgressionModel& level : levels) {
    SCOPED_TRACE(number);
    // Level numbers must run from 0 without a gap, in the order of the list.
    EXPECT_EQ(level.LevelNumber, number++);
    EXPECT_TRUE(ItemsManager::Instance->GetItem("reward_level_" + std::to_string(level.LevelNumber)));
    EXPECT_GE(std::ssize(level.TaskIds), level.MinAmountTasksNeeded);
    int required = 0;
    for (const Milestone& milestone : level.Milestones) {
      required += milestone.TaskAmountRequirement;
      expectPays(milestone.Reward);
      EXPECT_NE(LocalizationExtension::GetMilestoneLocalization(milestone.Reward.get()), "");
    }
    // Milestone requirements are steps, not running totals: milestones of 2 and 3 tasks need a
    // level that asks for 5.
    EXPECT_EQ(required, level.MinAmountTasksNeeded);
    for (const std::string& machine : level.Generators) {
      const auto entry = std::ranges::find(level.Pockles, machine, &ProgressionGeneratorPockles::GeneratorId);
      // The comparison with end() comes first, so a machine without an entry is reported rather
      // than read.
      EXPECT_TRUE(entry != level.Pockles.end() && !entry->Pockles.empty()) << machine << " has no Pockles";
    }

    for (const int id : level.TaskIds) {
      SCOPED_TRACE(id);
      // Must stop the test on a missing id, because the next statement dereferences what find
      // returns.
      ASSERT_EQ(std::ranges::count(templates, id, &ITaskModel::TaskId), 1);
      // The cast is to a reference, so a template without a description throws std::bad_cast.
      const auto& task =
          dynamic_cast<ITaskDescription&>(**std::ranges::find(templates, id, &ITaskModel::TaskId));
      expectPays(task.Reward);
      EXPECT_NE(task.GetLocalizedDescription(), "");
      EXPECT_TRUE(engine::Sprite::Exists(task.GetIconName()));
      // One name serves both as the sprite and as the key of the text.
      EXPECT_TRUE(engine::Sprite::Exists(task.GetInfoName()) &&
                  engine::Localization::Exists(task.GetInfoName()));
      // Tasks that name no machine have nothing to check here.
      if (const engine::Value* machine = task.Data.Find("Generator"))
        EXPECT_THAT(level.Generators, testing::Contains(machine->AsText()));
    }
  }
}

}  // namespace

}  // namespace moonmill
