"""Fails when an include goes against the direction of the layers: check_layers.py SOURCE_DIR"""

import re
import sys
from pathlib import Path

GAME = ["core", "data", "factory", "shell", "workers", "progression", "shop", "ads", "tutorials", "telemetry"]
LAYERS = ["engine", "services", *GAME, "app"]
PLATFORM = ("SDL", "GLES", "EGL", "box2d/", "AL/", "curl/", "sqlite3", "openssl/", "libnotify/")
ONLY_IN = {"nlohmann/": "engine/serial/", "spdlog/": "engine/base/Log.cpp"}


def fault(file, included, quoted):
    """What is wrong with `file` including `included`, or None."""
    layer = file.split("/")[0]
    if not quoted:
        if included.startswith(PLATFORM) and layer not in ("engine", "services"):
            return "only the engine and the services may include it"
        for library, place in ONLY_IN.items():
            if included.startswith(library) and not file.startswith(place):
                return f"it belongs in {place}"
        return None
    target = included.split("/")[0]
    if target not in LAYERS:
        return "includes are rooted at src/"
    if LAYERS.index(target) <= LAYERS.index(layer):
        return None
    if layer in GAME and target in GAME:
        return "a header reaches a later folder by forward declaration" if file.endswith(".h") else None
    return f"{layer} lies below {target}"


def main(source):
    faults = 0
    for path in sorted([*source.rglob("*.h"), *source.rglob("*.cpp")]):
        file = path.relative_to(source).as_posix()
        for number, line in enumerate(path.read_text().splitlines(), 1):
            include = re.match(r'#include ([<"])(.+?)[>"]', line)
            reason = include and fault(file, include[2], include[1] == '"')
            if reason:
                print(f"{path}:{number}: {include[2]}: {reason}")
                faults += 1
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(Path(sys.argv[1])))
