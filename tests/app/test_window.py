"""Clicks the showcase in a real window on a virtual display: test_window.py SHOWCASE_PROGRAM."""
import os
import pathlib
import signal
import struct
import subprocess
import sys
import tempfile
import time
import unittest

PROGRAM = sys.argv[1]
PATIENCE_SECONDS = 60
# A cross-built program runs under the emulator that the tests name.
EMULATOR = [os.environ["MOONMILL_EMULATOR"]] if os.environ.get("MOONMILL_EMULATOR") else []
PLUM, SPARK, BAR = (0x4A, 0x3A, 0x7A), (0xFF, 0x6B, 0x57), (0x1B, 0x17, 0x40)
# In pixels from the top left of the 540 by 960 window.
PORTHOLE = (60, 150, 120, 200)
AROUND_SPARKS = (20, 380, 270, 600)
SPARKS_BUTTON = (135, 870)
LIST = (290, 530, 520, 900)


class Screen:
    """What the virtual display shows, from the picture file that it keeps up to date."""

    def __init__(self, path):
        self.path = path

    def area(self, left, top, right, bottom):
        data = self.path.read_bytes()
        header = struct.unpack(">25I", data[:100])
        start = header[0] + header[19] * 12
        bits, stride = header[11], header[12]
        rows = [data[start + y * stride:start + y * stride + right * bits // 8] for y in range(top, bottom)]
        return [row[left * bits // 8:] for row in rows], bits // 8

    def count(self, rect, colour):
        rows, size = self.area(*rect)
        wanted = bytes(reversed(colour))
        return sum(row[x:x + 3] == wanted for row in rows for x in range(0, len(row), size))

    def picture(self, rect):
        return b"".join(self.area(*rect)[0])


class WindowTest(unittest.TestCase):
    SCREEN_WIDTHS = {"test_a_wide_window_shows_the_bar_colour_beside_the_picture": 900}

    def setUp(self):
        scratch = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))
        server = self.enterContext(subprocess.Popen(
            ["Xvfb", "-displayfd", "1", "-screen", "0", f"{self.SCREEN_WIDTHS.get(self._testMethodName, 540)}x960x24", "-fbdir", scratch, "-nolisten", "tcp"],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True))
        self.addCleanup(server.terminate)
        self.environment = {**os.environ, "DISPLAY": ":" + server.stdout.readline().strip(),
                            "ALSOFT_DRIVERS": "null", "MESA_SHADER_CACHE_DISABLE": "true", "ASAN_OPTIONS": "detect_leaks=0"}
        self.environment.pop("SDL_VIDEODRIVER", None)
        self.screen = Screen(scratch / "Xvfb_screen0")

    def xdotool(self, *words):
        subprocess.run(["xdotool", *map(str, words)], env=self.environment, check=True)

    def wait_for(self, condition, what):
        deadline = time.monotonic() + PATIENCE_SECONDS
        while not condition():
            self.assertLess(time.monotonic(), deadline, what)
            time.sleep(0.05)

    def test_the_showcase_answers_clicks_and_drags(self):
        output = self.enterContext(tempfile.TemporaryFile("w+"))
        game = self.enterContext(subprocess.Popen([*EMULATOR, PROGRAM], env=self.environment, stderr=output))
        self.addCleanup(game.kill)
        self.wait_for(lambda: self.screen.count(PORTHOLE, PLUM) > 2000, "the window shows the scene")
        self.xdotool("search", "--sync", "--name", "^Showcase$", "windowmove", 0, 0)
        time.sleep(1)

        sparks = self.screen.count(AROUND_SPARKS, SPARK)
        self.xdotool("mousemove", *SPARKS_BUTTON, "click", 1)
        self.wait_for(lambda: self.screen.count(AROUND_SPARKS, SPARK) > sparks + 200, "a click sets off sparks")

        rows = self.screen.picture(LIST)
        # Slow enough for each step to come in a frame of its own, even in a game that is emulated.
        self.xdotool("mousemove", 405, 850, "mousedown", 1)
        for y in range(800, 400, -50):
            self.xdotool("mousemove", 405, y)
            time.sleep(0.3)
        self.xdotool("mouseup", 1)
        # Long enough for the list to coast to its end and for a button that the drag pressed to look as before.
        time.sleep(2)
        self.assertTrue(self.screen.picture(LIST) != rows, "a drag scrolls the list")

        game.send_signal(signal.SIGTERM)
        self.assertEqual(game.wait(PATIENCE_SECONDS), 0)
        output.seek(0)
        self.assertNotRegex(output.read(), r"\[(Error|Exception)\]")

    def test_a_wide_window_shows_the_bar_colour_beside_the_picture(self):
        game = self.enterContext(subprocess.Popen([*EMULATOR, PROGRAM], env=self.environment, stderr=subprocess.DEVNULL))
        self.addCleanup(game.kill)
        # Resized only once it draws, so that the size that the game starts with cannot come after ours.
        self.wait_for(lambda: self.screen.count((0, 0, 900, 960), PLUM) > 2000, "the window shows the scene")
        self.xdotool("search", "--sync", "--name", "^Showcase$", "windowmove", 0, 0, "windowsize", 900, 960)
        # The picture keeps to 9:16 in the middle, which leaves 180 pixels on either side.
        # The X server writes a frame into its screen while this reads it, so each bar is waited for.
        self.wait_for(lambda: self.screen.count((0, 0, 170, 960), BAR) > 150 * 900, "the left bar has the bar colour")
        self.wait_for(lambda: self.screen.count((730, 0, 900, 960), BAR) > 150 * 900, "the right bar has the bar colour")
        game.send_signal(signal.SIGTERM)
        self.assertEqual(game.wait(PATIENCE_SECONDS), 0)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
