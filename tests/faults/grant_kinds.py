"""The kinds of grant that the sweep cuts short, each with the taps that reach it."""

import json

LOAD = "wait until /loaded == true within 60"
# Closes reveals, boxes and what opens behind them, as a player taps through them.
PUT_AWAY = 'tap Continue until /panel == "" within 60'


def config(key, document):
    return f"config {key} {json.dumps(document, separators=(',', ':'))}"


def currency(key, amount):
    return {"$type": "CurrencyTransaction", "CurrencyKey": key, "Amount": amount}


class Kind:
    """`setup` runs after the load, and a restart saves what it did; `ready` then brings the game to the player's
    `action`, and `settle` puts away what the grant shows. After an unpaid end, `again` (`ready` and the action,
    unless given) claims it on the restarted game; a grant drawn by chance is then checked only for `drawn_again`."""

    def __init__(self, name, measure, action, setup=(), ready=("wait 3",), settle=(PUT_AWAY,), again=None,
                 config=(), flags=("--skip-tutorials",), span=2, drawn_again=None):
        self.name, self.measure, self.flags, self.span = name, measure, flags, span
        self.drawn_again = drawn_again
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
CLAIM_TASK_AND_MILESTONE = ["?tap Task1/Collect", "wait 2", "?tap Continue", "wait 2", "?tap CurrentMilestone", "wait 1",
                            "?tap Row1/Claim", "wait 2", PUT_AWAY]

LEVEL_DONE = [*TASK_DONE, "tap Task1/Collect", 'wait until /panel == "RevealPanel" within 2',
              "tap Continue until /hard == 10 within 15", "wait 2", PUT_AWAY]
OPEN_ADVANCE = ["wait 3", 'tap AdvanceLevel until /panel == "PrestigeDialog" within 10', "wait 1"]

# The developers' console gives gems; saved by the restart that follows.
GEMS = ["wait 2", 'tap OpenCheats until /panel == "CheatsDialog" within 3', "wait 0.5", "tap GetGems", "wait 0.5",
        "key back", "wait 1"]
# And a Pockle for the first machine, which it then works.
GEMS_AND_POCKLE = ["wait 2", 'tap OpenCheats until /panel == "CheatsDialog" within 3', "wait 0.5", "tap GetGems",
                   "tap GetCard", "wait 1", "key back", "wait 1", PUT_AWAY, "wait 20"]
DEV = ("--skip-tutorials", "--environment", "dev")
SHOP = ["wait 3", 'tap ShopTab until /screen == "SHOP" within 3', "wait 1"]
CONFIRM = ['wait until /panel == "ConfirmationDialog" within 2', "wait 0.5"]


def box(name, page):
    """A box on its page of the carousel, whose dot turns to it on the second tap."""
    return Kind(f"shop {name}", ["/hard", "/items+"], flags=DEV, setup=GEMS,
                ready=[*SHOP, "tap HardBalance", "wait 0.5", "wheel 12", "wait 1", f"tap Dot{page}", "wait 0.5",
                       f"tap Dot{page}", "wait 1", f"tap {name}/Buy", *CONFIRM],
                action=["tap GreenButton"], drawn_again=["/hard"])


KINDS = [
    Kind("task collect", ["/upgrade", "/collected"], config=ONE_TASK, setup=TASK_DONE,
         action=["tap Task1/Collect"], settle=()),
    Kind("milestone", ["/hard"], config=ONE_TASK, setup=TASK_DONE,
         ready=["wait 3", "tap Task1/Collect", 'wait until /panel == "RevealPanel" within 2', "wait 1"],
         action=["tap Continue"], again=CLAIM_TASK_AND_MILESTONE),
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
         drawn_again=["/hard"]),
    Kind("shop gems for money", ["/hard"], ready=[*SHOP, "tap HardBalance", "wait 0.5", "tap hard_pack_6/Buy",
                                                  "wait 0.5"], action=["tap StoreBuy"]),
    Kind("shop starter pack for money", ["/hard", "/upgrade", "/items+"],
         ready=[*SHOP, "tap starter_pack/Buy", "wait 0.5"], action=["tap StoreBuy"], drawn_again=["/hard"]),
    box("lootbox_common", 1),
    box("lootbox_rare", 2),
    box("lootbox_epic", 3),
    box("lootbox_legendary", 4),
]
