#!/usr/bin/python3
"""Measures the running game and the driver from outside. See docs/speed.md, and docs/pacing.md for worth."""

import argparse
import collections
import contextlib
import json
import os
import re
import shutil
import subprocess
import statistics
import tempfile
import threading
import time
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

PIPES = {"stdin": subprocess.PIPE, "stdout": subprocess.PIPE, "text": True}
# The mill's tab, and then the daily calendar's close button.
GO_TO_THE_FLOOR = "mousemove 200 910 mousedown 1 sleep 0.2 mouseup 1 sleep 4 mousemove 495 140 mousedown 1 sleep 0.2 mouseup 1"
# The shop's tab, from the map that the fullest floor opens on.
GO_TO_THE_SHOP = "mousemove 335 893 mousedown 1 sleep 0.2 mouseup 1"
# A finger that drags the shop's shelves up by 500 pixels in half a second, lets go, and drags them back down.
SCROLL_THE_SHOP = " ".join(
    ["mousemove 270 750 mousedown 1", *[f"sleep 0.02 mousemove 270 {750 - 20 * step}" for step in range(1, 26)],
     "mouseup 1 sleep 0.3 mousemove 270 250 mousedown 1",
     *[f"sleep 0.02 mousemove 270 {250 + 20 * step}" for step in range(1, 26)], "mouseup 1 sleep 0.3"])
# The settings, from the shop or the map.
OPEN_THE_SETTINGS = "mousemove 500 30 mousedown 1 sleep 0.2 mouseup 1"
# A new game's comic, its three pages, the words on the map, and the mill: the floor's first lesson.
GO_TO_THE_FIRST_LESSON = " ".join(
    [*["mousemove 270 900 mousedown 1 sleep 0.2 mouseup 1 sleep 5"] * 3,
     *["mousemove 420 510 mousedown 1 sleep 0.2 mouseup 1 sleep 3"] * 4, "mousemove 270 910 mousedown 1 sleep 0.2 mouseup 1"])
# What the battery measures, each screen from a fresh start: on a new game or the fullest floor, and how to get there.
BATTERY = (("fullest floor", True, GO_TO_THE_FLOOR),
           ("new game's floor, first lesson", False, GO_TO_THE_FIRST_LESSON),
           ("map", True, ""),
           ("shop at rest", True, GO_TO_THE_SHOP),
           ("dialog at rest, over the shop", True, f"{GO_TO_THE_SHOP} sleep 3 {OPEN_THE_SETTINGS}"),
           ("comic", False, ""))
BATTERY_SECONDS = 8
# Mesa counts the frames that reach the window and the fragments shaded in them, and shows none of it.
FILL_COUNTER = {"GALLIUM_HUD": "fps,ps-invocations", "GALLIUM_HUD_VISIBLE": "false", "GALLIUM_HUD_PERIOD": "1"}
# Makes the game's window show its frames by swapping them through EGL.
THROUGH_EGL = {"SDL_VIDEO_X11_FORCE_EGL": "1"}
# The bot plays for a while, a cheat clears the level, and the bot advances.
ADVANCE = """play 60
play until /screen == "WORKSHOP" within 120
wait 5
play until /panel == "" within 60
tap OpenCheats until /panel == "CheatsDialog" within 10
tap CompleteLevel until /panel != "CheatsDialog" within 10
play until /diary/cleared == {} within 600
wait 15"""
# The bot plays from the comic as the campaign does, into the level and five minutes on.
REACH = """wait until /panel == "ComicDialog" within 30
play until /panel != "ComicDialog" within 90
play until /level == {} within 36000
play 300
state"""
CONFIG = Path(__file__).parent.parent / "content/config"
HABITS = ("tapping", "frenzy", "pockles", "skills", "decorations", "absences", "ad-bonus")
# A row of what each feature is worth: the habits that are on, or the bonus that is made 1, and what the bot does
# before the four minutes begin.
WORTH = (("tapping the bottle", {"tapping"}, None, ""),
         ("frenzy", {"frenzy"}, None, ""),
         ("skills", {"skills"}, None, ""),
         ("all three", {"tapping", "frenzy", "skills"}, None, ""),
         ("Pockles' bonuses, on top of running the machines", set(), "pockles", ""),
         ("decorations", set(), "decorations", ""),
         ("the ad bonus, with all four videos", {"ad-bonus"}, None, "play 30"))
WORTH_LEVELS, WORTH_SEEDS = (2, 5, 8), (1, 2)


def resident_mib(process, field="VmRSS"):
    lines = Path(f"/proc/{process.pid}/status").read_text().splitlines()
    return next(int(line.split()[1]) for line in lines if line.startswith(field)) / 1024


def cpu_seconds(process, main_thread_only=False):
    threads = Path(f"/proc/{process.pid}/task").glob(str(process.pid) if main_thread_only else "*")
    return sum(int((thread / "schedstat").read_text().split()[0]) for thread in threads) / 1e9


@contextlib.contextmanager
def running(*command, **options):
    with subprocess.Popen(command, **options) as process:
        try:
            yield process
        finally:
            process.terminate()


def wait_for_line(stream, text):
    last = collections.deque(maxlen=12)
    for line in stream:
        if text in line:
            return line
        last.append(line)
    raise SystemExit(f"The program ended before it said \"{text}\"; it last said:\n{''.join(last)}")


def gather(stream, lines):
    """Keeps the lines of a program's output until the program is ended."""
    with contextlib.suppress(ValueError):
        lines.extend(stream)


def config(name):
    return json.loads((CONFIG / f"{name}.json").read_text())


def one_line(value):
    return json.dumps(value, separators=(",", ":"))


def worth_config(state, habits, bonus):
    """Prices every purchase out of reach and keeps the level from being cleared. A task would make the bot frenzy,
    so the meter never fills unless frenzies are measured. The bonus named is made 1."""
    # The multiplier of upgrades is read as a float, and a Pockle's price in coins as a 32-bit integer.
    machines, unlocks = config("generators"), config("generator_unlock_costs")
    for machine, unlock in zip(machines["Generators"], unlocks):
        machine["UnlockCost"]["Amount"] = unlock["Price"] = 1e100
        if "frenzy" not in habits:
            machine["CustomData"]["RageAmount"] = "1000000000"
    # Tasks that nobody can finish follow those on the bar, so that neither the level nor a milestone is reached.
    tasks, levels = config("tasks"), config("progression")
    stuck = [{"$type": "RankUpGeneratorTaskModel", "TaskId": 1_000_000 + task, "Objective": 1, "Data": {"Type": "Any"},
              "Reward": {"$type": "CurrencyTransaction", "CurrencyKey": "upgrade", "Amount": 1, "IsReward": True}}
             for task in range(3)]
    tasks["Tasks"] += stuck
    level, reached = levels[state["level"]], state["collected"]
    level["TaskIds"] = level["TaskIds"][:reached + tasks["SimultaneousTasks"]] + [task["TaskId"] for task in stuck]
    level["MinAmountTasksNeeded"] = len(level["TaskIds"])
    for milestone in level["Milestones"]:
        reached -= milestone["TaskAmountRequirement"]
        if reached < 0:
            milestone["TaskAmountRequirement"] += 1000
            break
    pockles = config("pockles_upgrades")
    for table in pockles:
        table["CostMultPerLevel"] = table["CostMultPerTier"] = 10 ** 7
        if bonus == "pockles":
            table.update(BonusMultPerLevel=0, BonusMultPerTier=1, TierProgression=table["TierProgression"][:1])
    keys = {"upgrade_cost_multiplier": "1e30", "generators": one_line(machines),
            "generator_unlock_costs": one_line(unlocks), "tasks": one_line(tasks), "progression": one_line(levels),
            "pockles_upgrades": one_line(pockles)}
    if bonus == "pockles":
        keys["pockles_generators"] = "[]"
    if bonus == "decorations":
        decorations = config("decoration_bonus")
        for decoration in decorations:
            decoration["BonusEffect"]["Multiplier"] = 1
        keys["decoration_bonus"] = one_line(decorations)
    return [f"config {key} {text}" for key, text in keys.items()]


class Measurements:
    def __init__(self, build, scratch):
        self.build, self.scratch = build, scratch

    def data_folder(self, full_floor):
        folder = self.scratch / "data"
        shutil.rmtree(folder, ignore_errors=True)
        if full_floor:
            subprocess.run([self.build / "moonmill-bench", "--save-floor", folder], check=True)
        return folder

    @contextlib.contextmanager
    def display(self):
        with running("Xvfb", "-displayfd", "1", "-screen", "0", "540x960x24", "-fbdir", self.scratch, **PIPES) as server:
            os.environ.update(DISPLAY=":" + server.stdout.readline().strip(), SDL_VIDEODRIVER="x11")
            yield
        del os.environ["DISPLAY"], os.environ["SDL_VIDEODRIVER"]

    def wait_for_new_picture(self):
        screen = self.scratch / "Xvfb_screen0"
        shown = screen.read_bytes()
        while screen.read_bytes() == shown:
            time.sleep(0.01)

    def window(self):
        with self.display():
            started = time.monotonic()
            with running(self.build / "bare-window", **PIPES) as bare:
                wait_for_line(bare.stdout, "ready")
                bare_mib = resident_mib(bare)
                print(f"bare window: {time.monotonic() - started:.2f} s, {bare_mib:.0f} MiB")
            for name, full_floor in (("new game", False), ("fullest floor", True)):
                command = self.build / "moonmill", "--data-dir", self.data_folder(full_floor)
                started = time.monotonic()
                with running(*command, stderr=subprocess.PIPE, text=True) as game:
                    wait_for_line(game.stderr, "Ready to play")
                    self.wait_for_new_picture()
                    print(f"{name}: first screen after {time.monotonic() - started:.2f} s "
                          f"({cpu_seconds(game, True):.2f} s of the main thread's CPU)")
                    time.sleep(2)
                    subprocess.run(["xdotool", *GO_TO_THE_FLOOR.split()], check=True)
                    time.sleep(15)
                    print(f"  {resident_mib(game) - bare_mib:.0f} MiB above the bare window, "
                          f"{resident_mib(game, 'VmHWM') - bare_mib:.0f} at the peak")

    def frames(self):
        """Mesa counts the frames and paints none of them, so that only the game's own cap holds it back. It counts at a
        swap, so the window swaps through EGL."""
        counter = {"GALLIUM_HUD": "fps", "GALLIUM_HUD_VISIBLE": "false", "GALLIUM_HUD_PERIOD": "0.002",
                   "GALLIUM_HUD_DUMP_DIR": str(self.scratch), "LP_NO_RAST": "true"} | THROUGH_EGL
        command = self.build / "moonmill", "--data-dir", self.data_folder(True), "--size", "180x320"
        with self.display(), running(*command, stderr=subprocess.PIPE, text=True, env=os.environ | counter) as game:
            wait_for_line(game.stderr, "Ready to play")
            for name, action in (("shown", "windowraise"), ("minimised", "windowunmap"), ("restored", "windowmap")):
                subprocess.run(["xdotool", "search", "--name", "^Moonmill$", action], check=True)
                time.sleep(2)
                drawn, used = self.frames_drawn(), cpu_seconds(game, True)
                time.sleep(10)
                print(f"{name}: {(self.frames_drawn() - drawn) / 10:.1f} frames a second, "
                      f"main thread {(cpu_seconds(game, True) - used) * 10:.2f} % of a core")

    def shop(self):
        """Drawn in full, at the window's full size, while a finger scrolls the shop for ten seconds, swapped through EGL
        for Mesa to count the frames."""
        counter = {"GALLIUM_HUD": "fps", "GALLIUM_HUD_VISIBLE": "false", "GALLIUM_HUD_PERIOD": "0.002",
                   "GALLIUM_HUD_DUMP_DIR": str(self.scratch)} | THROUGH_EGL
        command = self.build / "moonmill", "--data-dir", self.data_folder(True), "--size", "540x960"
        with self.display(), running(*command, stderr=subprocess.PIPE, text=True, env=os.environ | counter) as game:
            wait_for_line(game.stderr, "Ready to play")
            time.sleep(2)
            subprocess.run(["xdotool", *GO_TO_THE_SHOP.split()], check=True)
            time.sleep(3)
            drawn, used, all_used, started = self.frames_drawn(), cpu_seconds(game, True), cpu_seconds(game), time.monotonic()
            while time.monotonic() - started < 10:
                subprocess.run(["xdotool", *SCROLL_THE_SHOP.split()], check=True)
            seconds = time.monotonic() - started
            print(f"scrolling the shop: {(self.frames_drawn() - drawn) / seconds:.1f} frames a second, "
                  f"main thread {(cpu_seconds(game, True) - used) * 100 / seconds:.0f} % of a core, "
                  f"all threads {(cpu_seconds(game) - all_used) * 100 / seconds:.0f} %")

    def battery(self, builds):
        """What each screen costs while it is left alone, beside a window that clears and swaps 60 times a second.
        Each build given plays each screen in turn."""
        for number, build in enumerate(builds if len(builds) > 1 else [], 1):
            print(f"({number}) {build}")
        with self.display():
            bare = self.at_rest("a window that only clears and swaps", [self.build / "bare-window", "--loop"], "ready", "")
            print(f"{'':40} {'fill':>6} {'frames/s':>9} {'CPU':>6} {'x bare':>7} {'calls':>6}")
            print(self.battery_row(bare, bare))
            for name, full_floor, action in BATTERY:
                for build in builds:
                    command = [build / "moonmill", "--data-dir", self.data_folder(full_floor), "--size", "540x960",
                               "--log-frames"]
                    label = f"{name}{f' ({builds.index(build) + 1})' if len(builds) > 1 else ''}"
                    row = self.at_rest(label, command, "Ready to play", action)
                    if row["frames"] and not row["fill"]:
                        # Mesa counts at a swap, and a software driver's window on X11 copies its parts instead; through
                        # EGL it swaps, painting the same parts.
                        row["fill"] = self.at_rest(label, command, "Ready to play", action, THROUGH_EGL)["fill"]
                    print(self.battery_row(row, bare), flush=True)

    def main_thread(self, builds):
        """The main thread's work for each frame shown on the fullest floor, with nothing rasterised, so that what
        is left is the game's and the driver's own: each build in turn, twice."""
        for number, build in enumerate(builds, 1):
            print(f"({number}) {build}")
        with self.display():
            print(f"{'':40} {'frames/s':>9} {'main thread':>12} {'calls':>6}")
            for _ in range(2):
                for build in builds:
                    command = [build / "moonmill", "--data-dir", self.data_folder(True), "--size", "540x960",
                               "--log-frames"]
                    row = self.at_rest(f"fullest floor ({builds.index(build) + 1})", command, "Ready to play", GO_TO_THE_FLOOR,
                                       {"LP_NO_RAST": "true"})
                    print(f"{row['name']:40} {row['frames']:9.1f} {row['main_ms']:9.2f} ms {row['calls']:6.0f}",
                          flush=True)

    def at_rest(self, name, command, ready, action, settings=None):
        """Starts the program, takes it to its screen, lets that settle and then measures it for a while."""
        dump = Path(tempfile.mkdtemp(prefix="counters ", dir=self.scratch))
        lines = []
        with running(*command, **PIPES, stderr=subprocess.STDOUT, env=os.environ | FILL_COUNTER |
                     {"GALLIUM_HUD_DUMP_DIR": str(dump)} | (settings or {})) as program:
            wait_for_line(program.stdout, ready)
            threading.Thread(target=gather, args=(program.stdout, lines), daemon=True).start()
            time.sleep(3)
            if action:
                subprocess.run(["xdotool", *action.split()], check=True)
            time.sleep(5)
            counted, used, started = len(lines), cpu_seconds(program), time.monotonic()
            used_by_main = cpu_seconds(program, True)
            filled = sum(1 for _ in (dump / "ps_invocations").open()) if (dump / "ps_invocations").exists() else 0
            time.sleep(BATTERY_SECONDS)
            seconds = time.monotonic() - started
            cpu = (cpu_seconds(program) - used) * 100 / seconds
            main = cpu_seconds(program, True) - used_by_main
        fills = [float(line.split()[-1]) for line in (dump / "ps_invocations").read_text().splitlines()[filled:]]
        shown = [[int(number) for number in re.findall(r"\d+", line)] for line in lines[counted:] if "Frames shown" in line]
        frames, calls = [numbers[0] for numbers in shown], [numbers[1] for numbers in shown]
        if not shown:  # The yardstick does not count its frames, so Mesa does.
            frames = [float(line.split()[-1]) for line in (dump / "fps").read_text().splitlines()[-BATTERY_SECONDS:]]
        return {"name": name, "fill": statistics.median(fills) / (540 * 960) if fills else 0,
                "frames": sum(frames) / len(frames) if frames else 0, "cpu": cpu,
                "calls": statistics.median(calls) if calls else 0,
                "main_ms": main * 1000 / (sum(frames) * seconds / len(frames)) if frames and sum(frames) else 0}

    @staticmethod
    def battery_row(row, bare):
        return (f"{row['name']:40} {row['fill']:6.2f} {row['frames']:9.1f} {row['cpu']:5.0f}% "
                f"{row['cpu'] / bare['cpu']:6.1f}x {row['calls']:6.0f}")

    def frames_drawn(self):
        return (self.scratch / "fps").read_text().count("\n")

    @contextlib.contextmanager
    def driver(self, full_floor):
        """Gives a function that runs lines of script and prints what the game then holds."""
        with running(self.build / "moonmill-drive", "--data-dir", self.data_folder(full_floor), "--skip-tutorials",
                     "--environment", "dev", "-", **PIPES) as process:
            def run(name, lines):
                print(lines, "state", sep="\n", file=process.stdin, flush=True)
                state = json.loads(wait_for_line(process.stdout, '"subscriptions"'))
                print(f"{name}: {state['objects']} objects, {state['subscriptions']} subscriptions, "
                      f"{resident_mib(process):.1f} MiB, {state['played'] / cpu_seconds(process):.0f} x real time by CPU",
                      flush=True)

            run("start", "wait until /loaded == true within 30")
            yield run

    def levels(self):
        """The last level repeats, so only from there on are the figures comparable."""
        with self.driver(False) as run:
            for advance in range(1, 31):
                run(f"advance {advance}", ADVANCE.format(advance))

    def states(self, folder, seed, lines):
        """Plays the lines on a data folder, and gives the states that they print."""
        command = self.build / "moonmill-drive", "--data-dir", folder, "--seed", str(seed), "-"
        played = subprocess.run(command, input="\n".join(lines), capture_output=True, text=True)
        if played.returncode:
            raise SystemExit(f"{folder}: {played.stdout[-2000:]}{played.stderr}")
        return [json.loads(line) for line in played.stdout.splitlines() if line.startswith('{"loaded"')]

    def reach(self, level, seed):
        folder = self.scratch / f"level {level}, seed {seed}"
        folder.mkdir()
        return folder, seed, self.states(folder, seed, REACH.format(level).splitlines())[-1]

    def earned(self, factory, run):
        """Starlight earned in four minutes, from a copy of the factory."""
        folder, seed, state = factory
        habits, bonus, before = run
        copy = shutil.copytree(folder, f"{folder}, {' '.join(sorted(habits)) or bonus or 'alone'}")
        lines = [*worth_config(state, habits, bonus), "wait until /loaded == true within 30",
                 *(f"habit {habit} {'on' if habit in habits else 'off'}" for habit in HABITS),
                 before, "state", "play 240", "state"]
        first, last = self.states(copy, seed, lines)
        if any(first[key] != last[key] for key in ("level", "generators", "pockles")):
            raise SystemExit(f"{copy}: the factory changed")
        return last["points"] - first["points"]

    def worth(self):
        """Prints the rows of docs/pacing.md's table of what each feature is worth, a figure for each seed."""
        starts = [(level, seed) for level in WORTH_LEVELS for seed in WORTH_SEEDS]
        # The factory left alone, and then each row's.
        runs = [(set(), None, ""), *(row[1:] for row in WORTH)]
        jobs = [(start, run) for start in starts for run in range(len(runs))]
        with ThreadPoolExecutor(6) as pool:
            factories = dict(zip(starts, pool.map(self.reach, *zip(*starts))))
            earned = dict(zip(jobs, pool.map(lambda job: self.earned(factories[job[0]], runs[job[1]]), jobs)))
        print(f"| | {' | '.join(f'level {level}' for level in WORTH_LEVELS)} |")
        print(f"|---|{'---|' * len(WORTH_LEVELS)}")
        for row, (name, _, bonus, _) in enumerate(WORTH, 1):
            def figure(level, seed):
                worth = earned[(level, seed), row] / earned[(level, seed), 0]
                return f"{1 / worth if bonus else worth:.3g}"
            figures = (" / ".join(figure(level, seed) for seed in WORTH_SEEDS) for level in WORTH_LEVELS)
            print(f"| {name} | {' | '.join(figures)} |")

    def hours(self):
        with self.driver(True) as run:
            run("on the floor", "tap WorkshopTab until /screen == \"WORKSHOP\" within 30")
            for hour in range(1, 9):
                run(f"hour {hour}", "wait 3600")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("what", nargs="+", choices=["window", "frames", "shop", "battery", "main-thread", "levels", "hours", "worth"])
    parser.add_argument("--build", type=Path, action="append",
                        help="the build folder (build/release); battery takes several, to compare them in one run")
    options = parser.parse_args()
    builds = options.build or [Path(__file__).parent.parent / "build/release"]
    # A sound device that plays to nowhere, so that the music counts on any machine.
    os.environ["ALSOFT_DRIVERS"] = "null"
    with tempfile.TemporaryDirectory() as scratch:
        for what in options.what:
            measurements = Measurements(builds[0], Path(scratch))
            if what == "battery":
                measurements.battery(builds)
            elif what == "main-thread":
                measurements.main_thread(builds)
            else:
                getattr(measurements, what)()


if __name__ == "__main__":
    main()
