"""A running moonmill-drive that takes its script a line at a time."""

import json
import os
import subprocess

# A cross-built program runs under the emulator that the tests name.
EMULATOR = [os.environ["MOONMILL_EMULATOR"]] if os.environ.get("MOONMILL_EMULATOR") else []


class Failure(Exception):
    pass


class Driver:
    def __init__(self, program, folder, *flags):
        self.process = subprocess.Popen([*EMULATOR, program, "--data-dir", folder, *map(str, flags), "-"],
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

    def send(self, *lines):
        self.process.stdin.write("".join(line + "\n" for line in lines))
        self.process.stdin.flush()

    def states(self):
        """Each state that the driver prints, until it ends. Its diary is passed on."""
        for line in self.process.stdout:
            if not line.startswith("{"):
                print(line, end="")
            elif line.endswith("\n"):
                yield json.loads(line)

    def run(self, *lines):
        """Carries out the lines and gives the state after them."""
        self.send(*lines, "state")
        for state in self.states():
            return state
        raise Failure(f"the driver ended with status {self.process.wait()}")

    def load(self):
        return self.run("wait until /loaded == true within 60")

    def finish_level(self):
        self.run(f"play until /level > {self.load()['level']} within 7200", "play 10")

    def quit(self):
        self.process.communicate()
        if self.process.returncode != 0:
            raise Failure(f"the driver ended with status {self.process.returncode}")
