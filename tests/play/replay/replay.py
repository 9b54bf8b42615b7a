"""Plays one script twice on one seed and clock, and requires the same output and the same files, byte for byte.

replay.py DRIVER SCRIPT
"""

import difflib
import os
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

SEED, NOW = "5", "1800000000"
# A cross-built program runs under the emulator that the tests name.
EMULATOR = [os.environ["MOONMILL_EMULATOR"]] if os.environ.get("MOONMILL_EMULATOR") else []


def play(driver, script, folder):
    run = subprocess.run([*EMULATOR, driver, "--data-dir", folder, "--seed", SEED, "--now", NOW, script],
                         capture_output=True, text=True, timeout=900)
    if run.returncode != 0:
        sys.exit(f"the game failed:\n{run.stdout[-2000:]}{run.stderr[-2000:]}")
    return run.stdout


def files(folder):
    return {path.relative_to(folder): path.read_bytes() for path in sorted(Path(folder).rglob("*")) if path.is_file()}


def first_difference(name, first, second):
    lines = difflib.unified_diff(first.splitlines(), second.splitlines(), "first", "second", lineterm="", n=0)
    return f"{name} differs:\n" + "\n".join(line[:300] for line in list(lines)[:8])


def main():
    driver, script = sys.argv[1:3]
    with tempfile.TemporaryDirectory() as one, tempfile.TemporaryDirectory() as two:
        with ThreadPoolExecutor(2) as pool:
            outputs = list(pool.map(lambda folder: play(driver, script, folder), (one, two)))
        if outputs[0] != outputs[1]:
            sys.exit(first_difference("the output", *outputs))
        first, second = files(one), files(two)
        if first.keys() != second.keys():
            sys.exit(f"the data folders hold different files: {sorted(map(str, first.keys() ^ second.keys()))}")
        for name in first:
            if first[name] != second[name]:
                sys.exit(first_difference(str(name), *(f[name].decode(errors="replace") for f in (first, second))))
    states = outputs[0].count('{"loaded"')
    print(f"Both runs printed the same {states} states and wrote the same {len(first)} files")


if __name__ == "__main__":
    main()
