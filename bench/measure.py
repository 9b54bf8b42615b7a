#!/usr/bin/python3
"""Measures the running game and the driver from outside. See docs/speed.md."""

import argparse
import contextlib
import json
import os
import shutil
import subprocess
import tempfile
import time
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
# The bot plays for a while, a cheat clears the level, and the bot advances.
ADVANCE = """play 60
play until /screen == "WORKSHOP" within 120
wait 5
play until /panel == "" within 60
tap OpenCheats until /panel == "CheatsDialog" within 10
tap CompleteLevel until /panel != "CheatsDialog" within 10
play until /diary/cleared == {} within 600
wait 15"""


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
    for line in stream:
        if text in line:
            return line
    raise SystemExit(f"The program ended before it said \"{text}\"")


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
        """Mesa counts the frames and paints none of them, so that only the game's own cap holds it back."""
        counter = {"GALLIUM_HUD": "fps", "GALLIUM_HUD_VISIBLE": "false", "GALLIUM_HUD_PERIOD": "0.002",
                   "GALLIUM_HUD_DUMP_DIR": str(self.scratch), "LP_NO_RAST": "true"}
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
        """Drawn in full, at the window's full size, while a finger scrolls the shop for ten seconds."""
        counter = {"GALLIUM_HUD": "fps", "GALLIUM_HUD_VISIBLE": "false", "GALLIUM_HUD_PERIOD": "0.002",
                   "GALLIUM_HUD_DUMP_DIR": str(self.scratch)}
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

    def hours(self):
        with self.driver(True) as run:
            run("on the floor", "tap WorkshopTab until /screen == \"WORKSHOP\" within 30")
            for hour in range(1, 9):
                run(f"hour {hour}", "wait 3600")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("what", nargs="+", choices=["window", "frames", "shop", "levels", "hours"])
    parser.add_argument("--build", type=Path, default=Path(__file__).parent.parent / "build/release")
    options = parser.parse_args()
    # A sound device that plays to nowhere, so that the music counts on any machine.
    os.environ["ALSOFT_DRIVERS"] = "null"
    with tempfile.TemporaryDirectory() as scratch:
        for what in options.what:
            getattr(Measurements(options.build, Path(scratch)), what)()


if __name__ == "__main__":
    main()
