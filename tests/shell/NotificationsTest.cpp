/*
 * Covers local notifications at two levels, and the loading step that waits for an installation
 * id. The service tests run in a bare engine: messages are queued while the game has focus, go to
 * the device when focus is lost, and are cleared or queued again when it returns. The manager
 * tests boot the game and look at what its configuration, saves and lantern leave scheduled on the
 * device. Time is the test clock's, so due moments are reached by running seconds.
 */
#include "engine/platform/Files.h"
#include "engine/ui/Localization.h"
#include "factory/idle/IdleUserManager.h"
#include "services/notifications/DesktopNotifications.h"
#include "shell/ShellTest.h"
#include "shell/notifications/InstallationManager.h"
#include "shell/notifications/LocalNotificationsManager.h"
#include "support/EngineTest.h"

namespace moonmill {
namespace {

// The cast is to a reference, so it throws if another platform has been provided.
services::DesktopNotifications& Device() {
  return dynamic_cast<services::DesktopNotifications&>(engine::Use<services::NotificationPlatform>());
}

class NotificationServiceTest : public support::EngineTest {
 public:
  NotificationServiceTest() {
    engine::Provide<services::NotificationPlatform>(std::make_shared<services::DesktopNotifications>());
  }

  void Start(OperatingMode mode = OperatingMode::QueueAndClear) {
    // Each Start builds a new service, since the operating mode is fixed when it is made. The
    // platform is provided earlier, in the constructor.
    Service.emplace(mode).Initialize({}, {{"channel"}});
  }
  // Delivery is given in seconds from now, so the moment of the call matters.
  services::NotificationPtr Send(double seconds, bool reschedule = false, const std::string& body = "Body") {
    return Service->SendNotification("Title", body, services::LocalNow().AddSeconds(seconds), {}, reschedule,
                                     {}, {}, {});
  }
  static std::string File() { return engine::DataFolder() + "/notifications.bin"; }

  std::optional<LocalNotificationService> Service;
};

TEST_F(NotificationServiceTest, LosingFocusHandsOverWhatIsFarEnoughAheadWithBadgesByTime) {
  Start();
  const auto late = Send(60), early = Send(3), middle = Send(30);
  // One second ahead is too near to be handed over, so three of the four messages reach the
  // device.
  Send(1);
  EXPECT_TRUE(Device().Scheduled().empty());
  Service->OnApplicationFocus(false);

  const auto scheduled = Device().Scheduled();
  ASSERT_EQ(scheduled.size(), 3u) << "those queued in one tick of the clock have ids of their own";
  EXPECT_EQ(scheduled.at(*early->Id)->BadgeNumber, 1);
  EXPECT_EQ(scheduled.at(*middle->Id)->BadgeNumber, 2);
  EXPECT_EQ(scheduled.at(*late->Id)->BadgeNumber, 3);
  // The badge is set for the device; the notification the caller holds is left without one.
  EXPECT_FALSE(late->BadgeNumber);
  EXPECT_EQ(engine::ReadFile(File()).Bytes, std::string(5, '\0'));

  RunSeconds(4);
  EXPECT_TRUE(Device().IsShown(*early->Id));
  // Coming back takes the shown message down and, in this mode, drops the rest as well. Losing
  // focus again therefore has nothing to hand over.
  Service->OnApplicationFocus(true);
  EXPECT_FALSE(Device().IsShown(*early->Id));
  Service->OnApplicationFocus(false);
  EXPECT_TRUE(Device().Scheduled().empty());

  // Ids must not be negative, whatever the clock reads; the uneven step tries twenty different
  // moments.
  for (int tick = 0; tick < 20; ++tick, Clock->Advance(0.0137)) EXPECT_GE(*Send(60)->Id, 0);
}

TEST_F(NotificationServiceTest, OnlyMarkedOnesAreRescheduledAndADamagedFileHoldsNone) {
  Start(OperatingMode::QueueClearAndReschedule);
  // Longer than a single byte could count, so the body shows that long text comes back from the
  // file whole.
  const std::string longBody(300, 'x');
  const auto kept = Send(60, true, longBody);
  Send(60);
  Service->OnApplicationFocus(false);
  Service->OnApplicationFocus(true);
  ASSERT_EQ(Service->PendingNotifications.size(), 1u);
  const auto back = Service->PendingNotifications[0]->Notification;
  EXPECT_EQ(std::tie(back->Id, back->Body, back->Group, back->DeliveryTime),
            std::tie(kept->Id, longBody, kept->Group, kept->DeliveryTime));

  const std::string whole = engine::ReadFile(File()).Bytes;
  // An empty file, one cut short by its last byte, and one of nothing but 0xff bytes must all be
  // read as holding no messages.
  for (const std::string& damaged :
       {std::string(), whole.substr(0, whole.size() - 1), std::string(40, '\xff')}) {
    ASSERT_FALSE(engine::WriteFile(File(), damaged));
    Service->OnApplicationFocus(true);
    EXPECT_TRUE(Service->PendingNotifications.empty());
  }
}

TEST_F(NotificationServiceTest, AQueuedOneExpiresAndAnUndatedOneIsDelivered) {
  Start();
  std::string heard;
  Service->LocalNotificationDelivered.Add(&Listener, [&] { heard += "delivered "; });
  Service->LocalNotificationExpired.Add(&Listener, [&] { heard += "expired"; });
  // It has no delivery time, so it is delivered at once. The one queued after it comes due while
  // the game still has focus, and expires instead.
  Service->ScheduleNotification(Service->CreateNotification());
  Send(1);
  RunSeconds(2);
  Service->Update();
  EXPECT_EQ(heard, "delivered expired");
  EXPECT_TRUE(Service->PendingNotifications.empty());
}

using NotificationsTest = ShellTest;

TEST_F(NotificationsTest, AnIdReplacesItsEarlierSendingUnlessTheDelayIsEndless) {
  // Set before Boot, so that the manager starts with this entry.
  SetConfig("local_notifications",
            R"({"Notifications": [{"Id": "ComeBack", "SendType": "start_and_save", "Offset": 100}]})");
  Boot();
  const auto manager = LocalNotificationsManager::Instance;
  manager->SendNotification("ComeBack", 500);
  Game.RunSeconds(5);
  // Saving sends ComeBack again with its offset of 100, in place of the 500 asked for by hand. The
  // endless delay and the unknown id then change nothing, and the single message is due 100
  // seconds from the save.
  IdleUserManager::Instance->PersistUser();
  manager->SendNotification("ComeBack", INFINITY);
  manager->SendNotification("Unknown", 10);
  engine::Engine::Current().SetFocused(false);
  ASSERT_EQ(Device().Scheduled().size(), 1u);
  EXPECT_NEAR((*Device().Scheduled().begin()->second->DeliveryTime - services::LocalNow()).TotalSeconds(),
              100, 0.1);
  // One second more than the delay, so the message comes due while the player is away.
  Game.Away(101);
  EXPECT_EQ(Game.Log.Count("Gobbert is peckish"), 1);
  // The manager was initialized during the boot, and a second time is an error.
  EXPECT_THROW(manager->Initialize(), std::logic_error);
}

TEST_F(NotificationsTest, TheLanternRemindsEitherThatItIsOutOrWhenItGoesOut) {
  const auto dueOnLeaving = [](const std::string& id) {
    // Saving comes before the loss of focus, because messages sent on a save must be queued by the
    // time the queue is handed over.
    IdleUserManager::Instance->PersistUser();
    engine::Engine::Current().SetFocused(false);
    const std::string title = engine::Localization::Get("LocalNotification_Title_" + id);
    return std::ranges::count_if(Device().Scheduled(),
                                 [&](const auto& entry) { return entry.second->Title == title; });
  };
  Boot();
  EXPECT_EQ(dueOnLeaving("NoAdBonus"), 1);

  // A fresh start for the other case: with a video watched, the reminder that the bonus is out
  // must give way to the one for its end.
  Restart();
  Drive("wait 3\ntap OpenAdBonus\nwait 1\ntap Watch\nwait 5");
  EXPECT_EQ(dueOnLeaving("NoAdBonus"), 0);
  EXPECT_EQ(dueOnLeaving("AdBonusExpires"), 1);
}

TEST_F(NotificationsTest, TheInstallationGateWaitsForItsButton) {
  ExpectWarning("The installation token was obtained");
  Boot();
  const auto gate = engine::SceneObject::Create("Gate")->Add<InstallationManager>();
  // With this set, loading stops at showing the button, and the gate counts as loaded only after
  // Continue.
  gate->WaitForId = true;
  gate->Button = engine::SceneObject::Create("Button");
  gate->Button->SetActive(false);
  gate->StartLoading();
  Game.RunSeconds(1);
  EXPECT_TRUE(gate->Button->ActiveSelf());
  EXPECT_FALSE(gate->IsLoaded);
  gate->Continue();
  EXPECT_TRUE(gate->IsLoaded);
}

}  // namespace
}  // namespace moonmill
