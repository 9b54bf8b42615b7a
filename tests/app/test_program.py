"""Starts the installed game as a player would: test_program.py CMAKE BUILD_FOLDER."""
import os
import pathlib
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

CMAKE, BUILD = sys.argv[1:3]
PATIENCE_SECONDS = 120
# A cross-built program runs under the emulator that the tests name.
EMULATOR = [os.environ["MOONMILL_EMULATOR"]] if os.environ.get("MOONMILL_EMULATOR") else []


class ProgramTest(unittest.TestCase):
    def setUp(self):
        self.root = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))
        subprocess.run([CMAKE, "--install", BUILD, "--prefix", self.root / "installed"], check=True, stdout=subprocess.DEVNULL)
        self.program = self.root / "installed/bin/moonmill"
        self.data = self.root / "home/.local/share/moonmill"
        self.no_display = {
            "HOME": str(self.root / "home"),
            "ALSOFT_DRIVERS": "null",
            # Mesa would keep a cache in the home folder, and it leaks at exit.
            "MESA_SHADER_CACHE_DISABLE": "true",
            "ASAN_OPTIONS": "detect_leaks=0",
        }
        self.display = {**self.no_display, "SDL_VIDEODRIVER": "offscreen"}

    def files(self):
        return {path: path.stat().st_mtime_ns for path in self.root.rglob("*")}

    def assert_refused(self, advice, command, environment):
        before = self.files()
        run = subprocess.run(command, env=environment, cwd=self.root, capture_output=True, text=True, timeout=PATIENCE_SECONDS)
        self.assertGreater(run.returncode, 0, run.stderr)
        self.assertRegex(run.stdout + run.stderr, rf"\Amoonmill: .*{advice}.*\n\Z")
        self.assertEqual(self.files(), before)

    def test_bad_input_gives_one_line_and_changes_nothing(self):
        (self.root / "file").touch()
        alone = shutil.copy(self.program, self.root)
        for advice, command, environment in [
            ("See moonmill --help", [*EMULATOR, self.program, "--fly"], self.display),
            ("such as 540x960", [*EMULATOR, self.program, "--size", "0x7"], self.display),
            ("Choose another with --data-dir", [*EMULATOR, self.program, "--data-dir", "file/saves"], self.display),
            ("Name one with --data-dir", [*EMULATOR, self.program], {**self.display, "HOME": "relative-home"}),
            ("content is missing", [*EMULATOR, alone], self.display),
            ("Start the game from a desktop", [*EMULATOR, self.program], {**self.no_display, "DISPLAY": ":9999"}),
            ("OpenGL ES 3", [*EMULATOR, self.program], {**self.no_display, "SDL_VIDEODRIVER": "dummy"}),
        ]:
            with self.subTest(advice):
                self.assert_refused(advice, command, environment)

    def test_it_runs_from_any_folder_admits_no_second_game_and_saves_when_told_to_end(self):
        output = self.enterContext(tempfile.TemporaryFile("w+"))
        game = self.enterContext(subprocess.Popen([*EMULATOR, self.program, "--size", "180x320"], env=self.display, cwd="/", stderr=output))
        self.addCleanup(game.kill)
        log = self.data / "moonmill.log"
        deadline = time.monotonic() + PATIENCE_SECONDS
        while not (log.exists() and "Ready to play" in log.read_text()):
            self.assertIsNone(game.poll())
            self.assertLess(time.monotonic(), deadline)
            time.sleep(0.1)

        # Held still, so that any change on disk is the second game's.
        game.send_signal(signal.SIGSTOP)
        os.waitpid(game.pid, os.WUNTRACED)
        self.assert_refused("Another game is using", [*EMULATOR, self.program], self.display)
        before = self.files()
        game.send_signal(signal.SIGTERM)
        game.send_signal(signal.SIGCONT)

        self.assertEqual(game.wait(PATIENCE_SECONDS), 0)
        save = self.data / "player"
        self.assertNotEqual(self.files()[save], before.get(save))
        output.seek(0)
        self.assertNotRegex(output.read(), r"\[(Error|Exception)\]")
        # The save, the cloud, the journals and the log are the player's alone, and so is each folder made for them.
        for path in [*self.data.parents[:3], self.data, *self.data.rglob("*")]:
            with self.subTest(path.relative_to(self.root)):
                self.assertEqual(path.stat().st_mode & 0o077, 0, oct(path.stat().st_mode))

    def test_the_install_gives_a_menu_entry_an_icon_and_metainfo_that_validate(self):
        share = self.root / "installed/share"
        entry = share / "applications/org.moonmill.Moonmill.desktop"
        subprocess.run(["desktop-file-validate", entry], check=True)
        subprocess.run(["appstreamcli", "validate", "--no-net", share / "metainfo/org.moonmill.Moonmill.metainfo.xml"],
                       check=True, stdout=subprocess.DEVNULL)
        self.assertIn("Exec=moonmill\n", entry.read_text())
        for size in (16, 22, 24, 32, 48, 64, 128, 256, 512):
            icon = share / f"icons/hicolor/{size}x{size}/apps/org.moonmill.Moonmill.png"
            self.assertEqual(icon.read_bytes()[16:24], size.to_bytes(4, "big") * 2, icon)
        self.assertTrue((share / "icons/hicolor/scalable/apps/org.moonmill.Moonmill.svg").exists())


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
