"""The kinds of grant that the sweep cuts short, each with the taps that reach it."""

import json

LOAD = "wait until /loaded == true within 60"
# The stand-in video lasts three seconds: a cut then comes from just before it ends.
VIDEO = "wait 2.9"
# Closes reveals, boxes and what opens behind them, as a player taps through them.
PUT_AWAY = 'tap Continue until /panel == "" within 60'


def config(key, document):
    return f"config {key} {json.dumps(document, separators=(',', ':'))}"


def currency(key, amount):
    return {"$type": "CurrencyTransaction", "CurrencyKey": key, "Amount": amount}


class Kind:
    """`setup` runs after the load, and a restart saves what it did; `ready` then brings the game to the player's
    `action`, and `settle` puts away what the grant shows. After an unpaid end, `again` (`ready` and the action,
    unless given) claims it on the restarted game; a grant drawn by chance is then checked only for `drawn_again`.
    After a paid end, `retry` tries to claim a grant that is paid once again, and must not be paid."""

    def __init__(self, name, measure, action, setup=(), ready=("wait 3",), settle=(PUT_AWAY,), again=None,
                 retry=(), config=(), flags=("--skip-tutorials",), span=2, drawn_again=None):
        self.name, self.measure, self.flags, self.span = name, measure, flags, span
        self.retry, self.drawn_again = retry, drawn_again
        self.config, self.setup, self.ready, self.action, self.settle = config, setup, ready, action, settle
        self.again = [*ready, *action] if again is None else again

    def before_action(self):
        return [*self.config, LOAD, *self.setup, "restart", LOAD, *self.ready]


# One task of a single tap on the bottle, and a milestone when it is done.
ONE_TASK = (
    config("tasks", {"SimultaneousTasks": 3, "Tasks": [
        {"$type": "BottleTapTaskModel", "TaskId": 3, "Objective": 1, "Reward": currency("upgrade", 5)}]}),
    config("progression", [
        {"LevelNumber": level, "Layout": f"level_{level}", "Background": "01", "Generators": ["generator_1"],
         "MinAmountTasksNeeded": 1, "TaskIds": [3],
         "Milestones": [{"TaskAmountRequirement": 1, "Reward": currency("hard", 10)}]} for level in (0, 1)]),
)

TASK_DONE = ["wait 4", "tap Vessel/Tap", "wait 1"]
# After the task's reveal, the milestone's, which claims itself when the task's is closed.
CLAIM_TASK_AND_MILESTONE = ["?tap Task_3/Collect", "wait 2", "?tap Continue", "wait 2", "?tap CurrentMilestone", "wait 1",
                            "?tap Row1/Claim", "wait 2", PUT_AWAY]

LEVEL_DONE = [*TASK_DONE, "tap Task_3/Collect", 'wait until /panel == "RevealPanel" within 2',
              "tap Continue until /hard == 10 within 15", "wait 2", PUT_AWAY]
OPEN_ADVANCE = ["wait 3", 'tap AdvanceLevel until /panel == "PrestigeDialog" within 10', "wait 1"]

CHEATS = ["wait 2", 'tap OpenCheats until /panel == "CheatsDialog" within 3', "wait 0.5"]
# The developers' console gives gems; saved by the restart that follows.
GEMS = [*CHEATS, "tap GetGems", "wait 0.5", "key back", "wait 1"]
# And a Pockle for the first machine, which it then works.
GEMS_AND_POCKLE = [*CHEATS, "tap GetGems", "tap GetCard", "wait 1", "key back", "wait 1", PUT_AWAY, "wait 20"]
DEV = ("--skip-tutorials", "--environment", "dev")
SHOP = ["wait 3", 'tap ShopTab until /screen == "SHOP" within 3', "wait 1"]
CONFIRM = ['wait until /panel == "ConfirmationDialog" within 2', "wait 0.5"]


def box(name, page):
    """A box on its page of the carousel, whose dot turns to it on the second tap."""
    return Kind(f"shop {name}", ["/hard", "/items+"], flags=DEV, setup=GEMS,
                ready=[*SHOP, "tap HardBalance", "wait 0.5", "wheel 12", "wait 1", f"tap Dot{page}", "wait 0.5",
                       f"tap Dot{page}", "wait 1", f"tap {name}/Buy", *CONFIRM],
                action=["tap GreenButton"], drawn_again=["/hard"])


CALENDAR = ("--skip-tutorials", "--keep-calendar")
# No welcome back comes between the days, whatever Pockles they bring.
NO_WELCOME_BACK = ("config offline_min_time 100000000",)
OPEN_CALENDAR = ['wait until /panel == "CalendarDialog" within 30', "wait 2"]


def retry_calendar(day):
    return ["?tap OpenCalendar", "wait 2", f"?tap Day{day}/Action/Claim", "wait 2", "?tap Continue", "wait 1",
            "?tap Close", "wait 1"]


def calendar_days(last):
    """Claims the calendar's days up to `last`, one a day."""
    lines = []
    for day in range(1, last + 1):
        lines += [*OPEN_CALENDAR, f"tap Day{day}/Action/Claim", 'wait until /panel == "RevealPanel" within 2',
                  PUT_AWAY, "away 86400", "restart", LOAD]
    return lines


# Level 0 cleared: the map opens on the next islet, whose first spot pays 1000 gems a minute.
MAP_CONFIG = (*ONE_TASK,
              config("map_appointments", {"Appointments": [{"Id": "potions_1", "Time": 60,
                                                            "Reward": currency("hard", 1000)}]}),
              config("decoration_bonus", [{"Rarity": "COMMON", "BonusEffect": {
                  "$type": "AllGeneratorBonusMultiplier", "Tag": "Decoration", "Multiplier": 100}}]))
ON_THE_MAP = [*LEVEL_DONE, *OPEN_ADVANCE, 'tap Content/Advance until /panel == "RevealPanel" within 3',
              "tap Continue until /level == 1 within 30", "wait until /loaded == false within 10", LOAD,
              'wait until /panel == "RevealPanel" within 15', PUT_AWAY, "wait 61"]
MAP_READY = ['wait until /screen == "MAP" within 5', "wait 3"]

WELCOME_BACK = [*GEMS_AND_POCKLE, "away 3600", 'wait until /panel == "WelcomeBackDialog" within 10']
WELCOME_BACK_READY = ['wait until /panel == "WelcomeBackDialog" within 10', "wait 1"]

# The stack's first video pays 25 coins beside its step, and the fourth and last 10 gems.
OPEN_STACK = ["wait 3", "tap OpenAdBonus", "wait 1"]
# The step's reveal, and then that of its extra reward, if any.
CLOSE_REVEALS = ["wait 1.5", "?tap Continue", "wait 1.5", "?tap Continue", "wait 1"]
WATCH_STEP = ["tap Watch", 'wait until /panel == "RevealPanel" within 6', *CLOSE_REVEALS]
STACK_MEASURE = ["/machines/generator_1/price", "/upgrade", "/hard"]


def stack_step(step, name):
    return Kind(f"ad bonus {name} step", STACK_MEASURE, flags=DEV, setup=[*OPEN_STACK, *WATCH_STEP * step],
                ready=OPEN_STACK, action=["tap Watch", VIDEO], settle=CLOSE_REVEALS)


# The pedlar offers 5000 points for a video.
PEDLAR = (config("adhoc_ads", {"Ads": [{"Level": 0, "AdCooldown": 8, "StayTime": 30, "Ads": [
    {"Id": "PointsFlat", "Prob": 1, "Data": {"Amount": 5000}}]}]}),)
# A Pockle at work below the newest machine is offered a level for potions and a video.
POTIONS = ("config pockles_ad_cooldown 4", "config starting_pockles_ads_potions 1000")
POCKLE_BELOW = [*CHEATS, "tap GetPoints", "tap GetCard", "wait 1", "key back", "wait 1", PUT_AWAY, "tap Unlock",
                "wait 2", PUT_AWAY]


def cheat(button, measure):
    return Kind(f"developer {button}", [measure], flags=DEV, ready=CHEATS, action=[f"tap {button}"],
                settle=["wait 1", "?tap Continue", "wait 1", "key back", "wait 1", PUT_AWAY])


KINDS = [
    Kind("task collect", ["/upgrade", "/collected"], config=ONE_TASK, setup=TASK_DONE,
         action=["tap Task_3/Collect"], settle=(), retry=["?tap Task_3/Collect", "wait 2"]),
    Kind("milestone", ["/hard"], config=ONE_TASK, setup=TASK_DONE,
         ready=["wait 3", "tap Task_3/Collect", 'wait until /panel == "RevealPanel" within 2', "wait 1"],
         action=["tap Continue"], again=CLAIM_TASK_AND_MILESTONE,
         retry=["?tap CurrentMilestone", "wait 1", "?tap Row1/Claim", "wait 2", "?tap Continue", "wait 1",
                "?tap Close", "wait 1"]),
    # The level's reward comes first; closing its reveal advances the level.
    Kind("level reward", ["/hard", "/upgrade", "/level"], config=ONE_TASK, setup=LEVEL_DONE, ready=OPEN_ADVANCE,
         action=["tap Content/Advance"], settle=()),
    Kind("level advance", ["/hard", "/upgrade", "/level"], config=ONE_TASK, span=4,
         setup=[*LEVEL_DONE, *OPEN_ADVANCE, "tap Content/Advance", 'wait until /panel == "RevealPanel" within 3'],
         ready=OPEN_ADVANCE, action=["tap Content/Advance"],
         settle=["wait until /level == 1 within 10", LOAD, "wait 6", PUT_AWAY]),
    Kind("shop coins for gems", ["/hard", "/upgrade"], flags=DEV, setup=GEMS,
         ready=[*SHOP, "tap UpgradeBalance", "wait 0.5", "tap upgrade_pack_1/Buy", *CONFIRM],
         action=["tap GreenButton"]),
    Kind("shop time warp", ["/hard", "/points"], flags=DEV, setup=GEMS_AND_POCKLE,
         ready=[*SHOP, "tap HardBalance", "wait 0.5", "wheel 4", "wait 1", "tap time_warp_1/Buy", *CONFIRM],
         action=["tap GreenButton"]),
    Kind("shop Pockle pack", ["/hard", "/items+"], flags=DEV, setup=GEMS,
         ready=[*SHOP, "tap special_pack_1/Buy", *CONFIRM], action=["tap GreenButton"], drawn_again=["/hard"]),
    Kind("shop decoration box", ["/hard", "/items+"], flags=DEV, setup=GEMS,
         ready=[*SHOP, "tap decoration_pack_1/Buy", *CONFIRM], action=["tap GreenButton"], drawn_again=["/hard"]),
    Kind("shop free gift", ["/hard", "/upgrade", "/items+"], ready=SHOP, action=["tap free_gift/Buy"],
         drawn_again=["/hard"], retry=["?tap ShopTab", "wait 1", "?tap free_gift/Buy", "wait 2"]),
    Kind("shop gems for money", ["/hard"], ready=[*SHOP, "tap HardBalance", "wait 0.5", "tap hard_pack_6/Buy",
                                                  "wait 0.5"], action=["tap StoreBuy"]),
    Kind("shop starter pack for money", ["/hard", "/upgrade", "/items+"],
         ready=[*SHOP, "tap starter_pack/Buy", "wait 0.5"], action=["tap StoreBuy"], drawn_again=["/hard"]),
    Kind("calendar day", ["/upgrade"], flags=CALENDAR, ready=OPEN_CALENDAR, action=["tap Day1/Action/Claim"],
         retry=retry_calendar(1)),
    # The third day is a box, opened in its reveal.
    Kind("calendar box", ["/items+"], flags=CALENDAR, config=NO_WELCOME_BACK, setup=calendar_days(2),
         ready=OPEN_CALENDAR, action=["tap Day3/Action/Claim"], span=6, drawn_again=[], retry=retry_calendar(3)),
    # The last day of the week's course is its big reward.
    Kind("calendar course's last day", ["/items+"], flags=CALENDAR, config=NO_WELCOME_BACK, setup=calendar_days(6),
         ready=OPEN_CALENDAR, action=["tap Day7/Action/Claim"], drawn_again=[], retry=retry_calendar(7)),
    Kind("map reward", ["/hard"], config=MAP_CONFIG, setup=ON_THE_MAP, ready=MAP_READY,
         action=["tap Spot_1/CollectButton/Collect"], retry=["?tap Spot_1/CollectButton/Collect", "wait 2"]),
    Kind("decoration placed", ["/machines/generator_1/price"], config=MAP_CONFIG, setup=ON_THE_MAP,
         ready=[*MAP_READY, "drag 100 750 400 600", "wait 1",
                'tap DecorationTab until /screen == "DECORATION" within 3', "wait 1",
                "tap b1_d0_DecorationButton/Edit", "wait 0.5"],
         action=["tap Place"], settle=["wait 1", "?tap BackDeco", "wait 1", "?tap Done", "wait 1"]),
    Kind("welcome back", ["/points"], flags=DEV, setup=WELCOME_BACK, ready=WELCOME_BACK_READY,
         action=["tap Buttons/Collect"], retry=["?tap Buttons/Collect", "wait 2"]),
    Kind("welcome back doubled", ["/points"], flags=DEV, setup=WELCOME_BACK, ready=WELCOME_BACK_READY,
         action=["tap Double", VIDEO], retry=["?tap Double", "wait 4"]),
    stack_step(0, "first"),
    stack_step(1, "second"),
    stack_step(3, "last"),
    Kind("pedlar", ["/points"], flags=DEV, config=PEDLAR,
         ready=['wait until /pedlar == true within 30', 'tap TakeOffer until /panel == "WatchAdDialog" within 15',
                "wait 0.5"], action=["tap Watch", VIDEO]),
    Kind("Pockle level for potions", ["/pockles/pockle_1", "/potions"], flags=DEV, config=POTIONS,
         setup=POCKLE_BELOW, ready=['tap PockleAdOffer until /panel == "UpgradePockleAd" within 20', "wait 0.5"],
         action=["tap Watch", VIDEO], settle=["wait 1", "?tap Close", "wait 1"]),
    cheat("GetGems", "/hard"),
    cheat("GetCoins", "/upgrade"),
    cheat("GetPoints", "/points"),
    cheat("GetCard", "/items+"),
    Kind("shop ad removal for money", ["/items"], flags=DEV,
         ready=[*OPEN_STACK, 'tap RemoveAds until /panel == "NoAdsOfferDialog" within 3', "wait 1", "tap BuyOffer",
                "wait 0.5"], action=["tap StoreBuy"],
         settle=["wait 1", "?tap Continue", "wait 2", "?tap Close", "wait 1"]),
    Kind("shop map offer for money", ["/hard", "/upgrade", "/items+"], config=MAP_CONFIG, setup=ON_THE_MAP,
         ready=[*MAP_READY, 'tap WorkshopTab until /screen == "WORKSHOP" within 3', "wait 1",
                'tap MapTab until /panel == "MapOfferDialog" within 5', "wait 1", "tap BuyOffer", "wait 0.5"],
         action=["tap StoreBuy"]),
    box("lootbox_common", 1),
    box("lootbox_rare", 2),
    box("lootbox_epic", 3),
    box("lootbox_legendary", 4),
]
