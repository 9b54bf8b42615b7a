"""Sends SIGKILL to a bot's game at random moments, and checks what each next start finds."""

import argparse
import json
import random
import shutil
import signal
import sys
import tempfile
import threading
from pathlib import Path

from driver import Driver, Failure

# States are printed between gestures, so a little is added to the 15 seconds between saves.
SAVE_PERIOD = 16
# The save is dated by the server clock, which runs ahead by as long as the start took to ask for it.
SERVER_CLOCK_LEAD = 2
LONGEST_PLAY = 150
KILLS_PER_GAME = 20


def require(holds, complaint):
    if not holds:
        raise Failure(complaint)


def require_no_loss(saved, state):
    place, saved_place = [(s["level"], s["collected"]) for s in (state, saved)]
    require(place >= saved_place, f"level and tasks fell from {saved_place} to {place}")
    # A new level takes the machines away before its first task.
    same_machines = state["level"] == saved["level"] and saved["collected"] > 0
    for group in ["pockles"] + ["generators"] * same_machines:
        for name, amount in saved[group].items():
            require(state[group][name] >= amount, f"{name} fell from {amount} to {state[group][name]}")


def take_events(journal):
    lines = journal.read_text().split("\n")[:-1] if journal.exists() else []
    journal.unlink(missing_ok=True)
    return [json.loads(line) for line in lines]


def take_payments(folder, level):
    """When each reward was paid, and a name that no other payment may have, from the analytics journals."""
    payments = []
    for event in take_events(folder / "analytics/product.jsonl"):
        name = event.get("event")
        if name == "GAME_LEVEL_UNLOCKED":
            level = event["parameters"]["level_number"]
        elif name in ("GAME_TASK_COLLECTED", "PROGRESSION_MILESTONE_COLLECTED"):
            payments.append((event["time"], f"level {level}: {name} {event['parameters']}"))
    for event in take_events(folder / "analytics/events.jsonl"):
        origin, item = (event["parameters"].get(key, "") for key in ("Origin", "ItemName"))
        if origin == "AdvanceLevel" and item.startswith("reward_level"):
            payments.append((event["time"], item))
        elif origin.startswith("calendar_reward"):
            payments.append((event["time"], f"{origin} {event['event']} {item} on day {event['time'] // 86400}"))
    return sorted(set(payments))


class Game:
    """One player, from the comic on."""

    def __init__(self, program, folder, chance):
        self.program, self.folder, self.chance = program, folder, chance
        self.now = 1_800_000_000
        self.saved = None  # the latest state that must have reached the disk
        self.paid = {}  # the rewards that the save file includes, and when each was paid

    def start(self):
        return Driver(self.program, self.folder, "--now", self.now, "--seed", self.chance.randrange(10**6))

    def states_until_killed(self, driver):
        """The kill is timed by the game's clock, so that a busy machine gets as far, and blurred by the real one."""
        in_start_up = self.chance.random() < 0.15
        killer = threading.Timer(self.chance.uniform(0, 0.4 if in_start_up else 0.02), driver.process.kill)
        due = self.chance.uniform(0, LONGEST_PLAY)
        if in_start_up:
            killer.start()
        for state in driver.states():
            if state["played"] >= due and not killer.ident:
                killer.start()
            if state["loaded"]:
                yield state

    def play_and_kill(self):
        driver = self.start()
        driver.send("wait until /loaded == true within 60", "state", "repeat 1000000 play 0.01; state")
        states = list(self.states_until_killed(driver))
        require(driver.process.wait() == -signal.SIGKILL, "the game ended before it was killed")
        require(not list(self.folder.glob("*.damaged-*")), "a file was damaged")
        self.check_progress(states)
        self.check_payments(states[0]["level"] if states else None)
        self.now = max(states[-1]["now"] if states else self.now, self.saved_at())
        self.now += self.chance.choice([5, 5, 600, 30_000])

    def check_progress(self, states):
        if not states:
            return
        if self.saved:
            require_no_loss(self.saved, states[0])
        old_enough = [state for state in states if state["played"] <= states[-1]["played"] - SAVE_PERIOD]
        self.saved = (old_enough or states[:1])[-1]

    def check_payments(self, level):
        saved_at = self.saved_at()
        for time, reward in take_payments(self.folder, level):
            require(reward not in self.paid, f"paid at {self.paid.get(reward)} and again at {time}: {reward}")
            # One that came after the save was lost with its record, and is rightly paid again.
            if time < saved_at - SERVER_CLOCK_LEAD:
                self.paid[reward] = time

    def saved_at(self):
        if not (self.folder / "player").exists():
            return 0
        save = json.loads((self.folder / "player").read_text())
        return save["PlayerInfoModels"]["MainGame"].get("Timers", {}).get("LastIdle", 0)

    def play_on(self):
        driver = self.start()
        self.check_progress([driver.load()])
        driver.finish_level()
        driver.quit()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("driver", help="a release build of moonmill-drive")
    parser.add_argument("--kills", type=int, default=200)
    parser.add_argument("--seed", type=int, default=1)
    options = parser.parse_args()

    chance = random.Random(options.seed)
    for done in range(0, options.kills, KILLS_PER_GAME):
        game = Game(options.driver, Path(tempfile.mkdtemp(prefix="moonmill-kills-")), chance)
        kills = min(KILLS_PER_GAME, options.kills - done)
        try:
            for _ in range(kills):
                game.play_and_kill()
            game.play_on()
        except Failure as failure:
            sys.exit(f"{failure}; the data folder is {game.folder}")
        print(f"{done + kills} kills; this game reached level {game.saved['level']} and {len(game.paid)} rewards", flush=True)
        shutil.rmtree(game.folder)


if __name__ == "__main__":
    main()
