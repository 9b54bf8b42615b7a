"""Lets the monkey loose on a bot's game while the services fail and the clock is set back."""

import argparse
import random
import shutil
import sys
import tempfile

from driver import Driver, Failure

INPUTS_PER_ROUND = 100
SERVICES = ["cloud", "ads", "store"]
# What a failing cloud logs, and what the ads log when the game is closed before they have loaded.
SERVICE_ERRORS = ["cloud document was not deleted", "AdsService IS NULL and trying to remove listeners"]
# The clock is set back no further than this, as no device's clock is: a long run would reach 1969.
EARLIEST_CLOCK = 1_577_836_800


def mischief(chance, folder, now):
    """The lines that come before a round."""
    lines = [f"service {name} {chance.choice(['ok', 'ok', 'fail', 'stall', 'offline'])}" for name in SERVICES]
    if chance.random() < 0.3:
        back = chance.choice([5, 600, 90_000, 40_000_000])
        if now is None or now - back >= EARLIEST_CLOCK:
            lines.append(f"clock -{back}")
    if chance.random() < 0.3:
        lines.append(chance.choice(["restart", "restart kill"]))
    elif chance.random() < 0.2:
        lines.append(f"shot {folder}/shot.png")
    return lines


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("driver", help="moonmill-drive with the sanitizers")
    parser.add_argument("quick_driver", help="a release build, in which the bot plays up to the level")
    parser.add_argument("--level", type=int, default=0, choices=range(9), help="not the last, which has no next")
    parser.add_argument("--inputs", type=int, default=5000)
    parser.add_argument("--seed", type=int, default=1)
    options = parser.parse_args()

    chance = random.Random(options.seed)
    folder = tempfile.mkdtemp(prefix="moonmill-monkey-")
    try:
        bot = Driver(options.quick_driver, folder, "--seed", options.seed)
        for _ in range(options.level):
            bot.finish_level()
        bot.quit()

        game = Driver(options.driver, folder, "--seed", options.seed)
        game.send(*(f"allow {text}" for text in SERVICE_ERRORS))
        state = {"now": None}
        for done in range(INPUTS_PER_ROUND, options.inputs + 1, INPUTS_PER_ROUND):
            state = game.run(*mischief(chance, folder, state["now"]), f"monkey {INPUTS_PER_ROUND}")
            print(f"{done} inputs: level {state['level']}, {state['screen']} {state['panel']}", flush=True)
        game.send(*(f"service {name} ok" for name in SERVICES))
        game.finish_level()
        game.quit()
    except Failure as failure:
        sys.exit(f"{failure}; the data folder is {folder}")
    print("the bot finished the level")
    shutil.rmtree(folder)


if __name__ == "__main__":
    main()
