"""Damages the save file and the cloud's copy in each way in the tables, and checks that no start loses progress.

A damaged file must be moved aside with a line in the log, and the other copy must bring the progress back."""

import argparse
import json
import os
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import threading
from pathlib import Path

from driver import EMULATOR, Failure

NOW = 1_800_000_000
# A start that takes longer than this hangs.
START_LIMIT = 60
LOAD = "wait until /loaded == true within 60"


class Run:
    """One start of the game on a folder, to the end of its script."""

    def __init__(self, program, folder, *lines, flags=()):
        # Verbose, because the driver keeps the lines that `allow` expects out of its output otherwise.
        script = "\n".join(["allow unreadable", "allow damaged", *lines, "state", "quit"]) + "\n"
        try:
            command = [*EMULATOR, program, "--data-dir", folder, "--skip-tutorials", "--verbose", *map(str, flags), "-"]
            done = subprocess.run(command,
                                  input=script, capture_output=True, text=True, timeout=START_LIMIT)
        except subprocess.TimeoutExpired:
            raise Failure(f"the game did not end within {START_LIMIT} s")
        states = [json.loads(line) for line in done.stdout.splitlines() if line.startswith("{")]
        self.log = done.stderr
        if done.returncode != 0 or not states:
            raise Failure(f"the game ended with status {done.returncode}: {done.stdout[-2000:]}{done.stderr[-2000:]}")
        self.state = states[-1]


def progress(state):
    return state["level"], state["collected"], state["hard"]


def require(holds, complaint):
    if not holds:
        raise Failure(complaint)


def require_progress(state, made, what):
    require(progress(state) >= progress(made), f"{what}: progress fell from {progress(made)} to {progress(state)}")


def cloud_copy(folder):
    """The player's document, or None."""
    with sqlite3.connect(folder / "cloud/documents.db") as database:
        rows = database.execute("SELECT json FROM documents WHERE collection = 'users'").fetchall()
    return json.loads(rows[0][0]) if rows else None


def flip(path, start, count):
    data = bytearray(path.read_bytes())
    for place in range(start, min(start + count, len(data))):
        data[place] ^= 0xA5
    path.write_bytes(bytes(data))


def replace_with(make):
    def damage(path):
        if path.is_dir() and not path.is_symlink():
            shutil.rmtree(path)
        else:
            path.unlink()
        make(path)
    return damage


def unreadable_document(path):
    with sqlite3.connect(path) as database:
        database.execute("UPDATE documents SET json = substr(json, 1, 40) WHERE collection = 'users'")


def link_to_a_copy(path):
    path.rename(path.with_name("elsewhere"))
    path.symlink_to("elsewhere")


# What the damage does to documents.db, and where the game keeps what it held: beside it, in it, or nowhere when
# the file holds nothing.
DATABASE_DAMAGE = [
    ("truncated to half", lambda path: os.truncate(path, path.stat().st_size // 2), "beside"),
    ("truncated to 100 bytes", lambda path: os.truncate(path, 100), "beside"),
    ("emptied", lambda path: os.truncate(path, 0), None),
    ("with its header flipped", lambda path: flip(path, 0, 100), "beside"),
    ("with a page's header flipped", lambda path: flip(path, 4096, 12), "beside"),
    ("with its last page flipped", lambda path: flip(path, path.stat().st_size - 4096, 4096), "beside"),
    ("replaced by garbage", lambda path: path.write_bytes(os.urandom(path.stat().st_size)), "beside"),
    ("zeroed", lambda path: path.write_bytes(bytes(path.stat().st_size)), "beside"),
    ("replaced by a folder", replace_with(lambda path: path.mkdir()), "beside"),
    ("replaced by a named pipe", replace_with(os.mkfifo), "beside"),
    ("replaced by a link to /dev/zero", replace_with(lambda path: path.symlink_to("/dev/zero")), "beside"),
    ("holding a document that is not JSON", unreadable_document, "in"),
]

# What takes the place of the save file, and whether the game moves it aside.
SAVE_FILE_KINDS = [
    ("replaced by a named pipe", replace_with(os.mkfifo), True),
    ("replaced by a link to /dev/zero", replace_with(lambda path: path.symlink_to("/dev/zero")), True),
    ("replaced by a folder", replace_with(lambda path: path.mkdir()), True),
    ("larger than any save", lambda path: path.write_text("{" + " " * (17 << 20) + "}"), True),
    ("as a link to a good save", link_to_a_copy, False),
]


class Cases:
    def __init__(self, program, root):
        self.program, self.root = program, root
        self.made = {}

    def start(self, folder, *lines, flags=()):
        return Run(self.program, folder, *lines, flags=flags)

    def player(self, name, now, level):
        """A folder with a player who has reached the level and collected a task in it, saved and closed."""
        if name not in self.made:
            folder = self.root / name
            state = self.start(folder, LOAD, f"play until /level >= {level} within 3600",
                               "play until /collected >= 1 within 600", flags=("--now", now)).state
            self.made[name] = (folder, state)
        folder, state = self.made[name]
        copy = self.root / f"{name}-{len(list(self.root.iterdir()))}"
        shutil.copytree(folder, copy, symlinks=True)
        return copy, state

    def database_damage(self, damage, kept):
        folder, made = self.player("first", NOW, 1)
        damage(folder / "cloud/documents.db")
        # Killed at once, so that only what the start itself wrote counts.
        run = self.start(folder, LOAD, "state", "kill")
        require_progress(run.state, made, "with the save file intact")
        if kept == "beside":
            require("The database 'documents.db' is damaged" in run.log, "nothing said that the database is damaged")
            require(os.path.lexists(folder / "cloud/documents.db.damaged-1"), "the database was not kept aside")
        if kept == "in":
            require("The cloud document users/" in run.log, "nothing said that the document is damaged")
            with sqlite3.connect(folder / "cloud/documents.db") as database:
                require(database.execute("SELECT 1 FROM documents WHERE collection = 'users.damaged'").fetchall(),
                        "the document was not kept aside")
        (folder / "player").unlink()
        require_progress(self.start(folder, LOAD).state, made, "from the rebuilt copy alone")

    def save_file_kind(self, make, set_aside):
        folder, made = self.player("first", NOW, 1)
        make(folder / "player")
        run = self.start(folder, LOAD)
        require_progress(run.state, made, "from the cloud's copy")
        aside = folder / "player.damaged-1"
        require(os.path.lexists(aside) == set_aside, "not kept aside" if set_aside else "a good file was set aside")
        if set_aside:
            require("is unreadable" in run.log, "nothing said that the save file is unreadable")

    def another_players_database(self, other_now):
        folder, made = self.player("first", NOW, 1)
        other, theirs = self.player(f"other at {other_now}", other_now, 2)
        own = json.loads((folder / "player").read_text())
        shutil.copy(other / "cloud/documents.db", folder / "cloud/documents.db")
        run = self.start(folder, LOAD)
        later = other_now > NOW
        require(progress(run.state) == progress(theirs if later else made), f"the game plays {progress(run.state)}")
        kept = folder / "player.kept-1"
        require(kept.exists() == later, "this player's save was not kept aside" if later else "a save was kept aside")
        if later:
            require(json.loads(kept.read_text())["Id"] == own["Id"], "the save kept aside is not this player's")
            require(json.loads(kept.read_text())["LastSave"] == own["LastSave"], "the save kept aside is not the last")

    def busy_database(self, held):
        """Another program holds a read on the database while the game quits, which writes the cloud's copy."""
        folder, _ = self.player("first", NOW, 1)
        reader = sqlite3.connect(folder / "cloud/documents.db", isolation_level=None, check_same_thread=False)
        reader.execute("BEGIN")
        reader.execute("SELECT * FROM documents").fetchall()
        release = threading.Timer(held, lambda: reader.execute("COMMIT"))
        release.start()
        run = self.start(folder, LOAD, "play 20")
        release.join()
        reader.close()
        stored, saved = cloud_copy(folder)["LastSave"], json.loads((folder / "player").read_text())["LastSave"]
        if held < 1:
            require(stored == saved, f"the cloud's copy is {stored} and the save {saved}")
        else:
            require("cloud document was not written" in run.log, "the failed write was not logged")

    def blank_start(self, loss):
        """The save is lost while the cloud cannot be read; the blank player that starts plays on."""
        folder, made = self.player("first", NOW, 1)
        backup = cloud_copy(folder)
        loss(folder / "player")
        blank = self.start(folder, "service cloud offline", LOAD, "play 60", "allow cloud").state
        require(progress(blank) < progress(made), "the player did not start blank")
        # Started again with the cloud back, the game is killed at once, then quit; the next start loses nothing.
        self.start(folder, "service cloud ok", LOAD, "state", "kill")
        run = self.start(folder, "service cloud ok", LOAD)
        require_progress(run.state, made, "after a blank start")
        require(cloud_copy(folder)["LastSave"] >= backup["LastSave"], "the cloud's copy went back")
        require(json.loads((folder / "player.kept-1").read_text())["LastSave"] > backup["LastSave"],
                "the blank player's play was not kept aside")
        (folder / "player").unlink()
        require_progress(self.start(folder, LOAD).state, made, "from the cloud's copy")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("driver", help="a build of moonmill-drive")
    parser.add_argument("--only", default="", help="runs the cases whose name holds this")
    options = parser.parse_args()

    root = Path(tempfile.mkdtemp(prefix="moonmill-copies-"))
    cases = Cases(options.driver, root)
    table = [
        *((f"documents.db {what}", cases.database_damage, damage, kept) for what, damage, kept in DATABASE_DAMAGE),
        *((f"player {what}", cases.save_file_kind, make, aside) for what, make, aside in SAVE_FILE_KINDS),
        ("a later documents.db of another player", cases.another_players_database, NOW + 3600),
        ("an earlier documents.db of another player", cases.another_players_database, NOW - 86400),
        ("documents.db read briefly by another program", cases.busy_database, 0.5),
        ("documents.db held by another program", cases.busy_database, 5),
        ("player damaged while the cloud is offline", cases.blank_start, lambda path: path.write_text("{ not")),
        ("player deleted while the cloud is offline", cases.blank_start, Path.unlink),
    ]
    failures = 0
    for name, case, *arguments in table:
        if options.only not in name:
            continue
        try:
            case(*arguments)
            print(f"ok: {name}", flush=True)
        except Failure as failure:
            failures += 1
            print(f"FAILED: {name}: {failure}", flush=True)
    if failures:
        sys.exit(f"{failures} cases failed; the data folders are in {root}")
    shutil.rmtree(root)


if __name__ == "__main__":
    main()
