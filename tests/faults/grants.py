"""Kills or quits the game at moments after each kind of grant, and checks what the next start finds.

Each grant must then be wholly there, or wholly unpaid and still to be had, and never paid twice."""

import argparse
import shutil
import signal
import sys
import tempfile
import threading
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from driver import Driver, Failure
from grant_kinds import KINDS, LOAD

NOW = 1_800_000_000
SEED = 3
# Shares of the span after the player's action: of two seconds, 0, 0.02, 0.05 and so on. The long run takes them
# all, the short one every third.
MOMENTS = [0, 0.01, 0.025, 0.05, 0.07, 0.085, 0.125, 0.2, 0.3, 0.4, 0.5, 0.65, 0.8, 1]
# A restart comes this long after the end, too soon for a welcome back.
RESTART_AFTER = 5


def value(state, pointer):
    """A pointer that ends in "+" gives the sum of what it points at: a draw from a box may differ, its size not."""
    for key in pointer.strip("/+").split("/"):
        state = state[key]
    return sum(state.values()) if pointer.endswith("+") else state


def reachable(driver, name):
    driver.send("tappable", "state")
    found = False
    for line in driver.process.stdout:
        if line.startswith("{"):
            return found
        found = found or line.split()[0].endswith("/" + name)
    raise Failure(f"the driver ended with status {driver.process.wait()}")


def play(driver, *lines):
    """Carries out the lines and gives the state after them. A line "?tap NAME" taps only what a finger can reach."""
    for line in lines:
        if not line.startswith("?"):
            driver.send(line)
        elif reachable(driver, line.split()[1]):
            driver.send(line[1:])
    return driver.run()


class Measure:
    """What a grant changes, read from the driver's state; points move by themselves, so they only need to be near."""

    def __init__(self, kind, before, after):
        self.kind = kind
        self.before, self.after = self.read(before), self.read(after)
        if self.before == self.after:
            raise Failure(f"{kind.name}: the grant changed none of {kind.measure}")

    def read(self, state):
        return {pointer: value(state, pointer) for pointer in self.kind.measure}

    def matches(self, state, expected, pointers=None):
        seen = self.read(state)
        for pointer, wanted in expected.items():
            if pointers is not None and pointer not in pointers:
                continue
            if pointer == "/points":
                if abs(seen[pointer] - wanted) > 0.05 * abs(self.after[pointer] - self.before[pointer]):
                    return False
            elif seen[pointer] != wanted:
                return False
        return True

    def describe(self, state):
        return f"{self.read(state)}, where unpaid is {self.before} and paid is {self.after}"


class Sweep:
    def __init__(self, program, moments):
        self.program, self.moments = program, moments
        self.tried = self.kills = self.quits = self.paid = 0
        self.lock = threading.Lock()

    def start(self, kind, folder, now):
        return Driver(self.program, folder, *kind.flags, "--now", now, "--seed", SEED)

    def reference(self, kind):
        """An uninterrupted run: the state before the action, and after it has been paid and put away."""
        folder = Path(tempfile.mkdtemp(prefix="moonmill-grants-"))
        try:
            driver = self.start(kind, folder, NOW)
            before = play(driver, *kind.before_action())
            after = play(driver, *kind.action, f"wait {kind.span}", *kind.settle)
            driver.quit()
            return Measure(kind, before, after)
        finally:
            shutil.rmtree(folder)

    def cut(self, kind, measure, moment, kill):
        folder = Path(tempfile.mkdtemp(prefix="moonmill-grants-"))
        ending = "kill" if kill else "quit"
        try:
            driver = self.start(kind, folder, NOW)
            play(driver, *kind.before_action(), *kind.action)
            state = driver.run(f"wait {moment * kind.span}")
            if kill:
                driver.process.kill()
                if driver.process.wait() != -signal.SIGKILL:
                    raise Failure("the game ended before it was killed")
            else:
                driver.send("quit")
                driver.quit()
            paid = self.check_restart(kind, measure, folder, int(state["now"]) + RESTART_AFTER)
        except Failure as failure:
            raise Failure(f"{kind.name}, {ending} {moment * kind.span:g} s after the action: {failure}; "
                          f"the data folder is {folder}") from None
        shutil.rmtree(folder)
        return paid

    def check_restart(self, kind, measure, folder, now):
        driver = self.start(kind, folder, now)
        state = driver.run(*kind.config, LOAD, "wait 3")
        paid = measure.matches(state, measure.after)
        if paid:
            # Whatever the start offers, and whatever the player tries, must not pay it again.
            state = play(driver, *kind.settle, *kind.retry, *kind.settle, "wait 3")
            if not measure.matches(state, measure.after):
                raise Failure(f"paid, and then again: {measure.describe(state)}")
        elif measure.matches(state, measure.before):
            state = play(driver, *kind.again, f"wait {kind.span}", *kind.settle)
            if measure.matches(state, measure.before) or not measure.matches(state, measure.after, kind.drawn_again):
                raise Failure(f"unpaid, and then not paid as it should be: {measure.describe(state)}")
        else:
            raise Failure(f"partly paid: {measure.describe(state)}")
        # And the game goes on.
        driver.run("play 10")
        driver.quit()
        return paid

    def run(self, kind):
        measure = self.reference(kind)
        paid = sum(self.cut(kind, measure, moment, kill) for moment in self.moments for kill in (True, False))
        with self.lock:
            self.tried += 1
            self.kills += len(self.moments)
            self.quits += len(self.moments)
            self.paid += paid
            print(f"{kind.name}: paid at {paid} of {2 * len(self.moments)} ends, and wholly unpaid at the others "
                  f"({measure.before} to {measure.after})", flush=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("driver", help="a release build of moonmill-drive")
    parser.add_argument("--short", action="store_true", help="every third moment")
    parser.add_argument("--only", help="the kinds whose names hold this text")
    parser.add_argument("--jobs", type=int, default=4, help="kinds tried at once")
    options = parser.parse_args()

    sweep = Sweep(options.driver, MOMENTS[::3] if options.short else MOMENTS)
    kinds = [kind for kind in KINDS if not options.only or options.only in kind.name]
    with ThreadPoolExecutor(options.jobs) as pool:
        for done in [pool.submit(sweep.run, kind) for kind in kinds]:
            try:
                done.result()
            except Failure as failure:
                pool.shutdown(cancel_futures=True)
                sys.exit(str(failure))
    print(f"{sweep.tried} kinds of grant, {sweep.kills} kills, {sweep.quits} quits; paid at {sweep.paid} ends")


if __name__ == "__main__":
    main()
