"""Runs the stages whose sources changed and keeps the output folder in step with them."""

import importlib
import json
from pathlib import Path

from .cache import Cache, digest
from .errors import ContentError
from .files import files_under, write_if_changed

# A stage is a module whose build(source_dir, files, cache) returns {output path: bytes}. It is imported
# only when it has work, because loading numpy takes longer than a whole run with nothing to do.
STAGE_OF_FOLDER = {"art": "art", "sounds": "sounds", "config": "config", "text": "texts"}
COPY_STAGE = "copies"


def build(source_dir, out_dir):
    """Returns the errors. A stage that fails keeps its last outputs and does not hold up the others."""
    if not source_dir.is_dir():
        return [ContentError(source_dir, "no such folder")]
    cache = Cache(out_dir.parent)
    ledger_path = out_dir.with_name(f"{out_dir.name}-ledger.json")
    ledger = json.loads(ledger_path.read_bytes()) if ledger_path.is_file() else {}
    tool_files = files_under(Path(__file__).parent)

    errors = []
    for stage, files in _sources_by_stage(source_dir).items():
        stamp = _stamp(tool_files + files)
        last = ledger.get(stage, {"Stamp": None, "Outputs": []})
        if last["Stamp"] == stamp and all((out_dir / name).is_file() for name in last["Outputs"]):
            continue
        try:
            outputs = importlib.import_module(f".{stage}", __package__).build(source_dir, files, cache)
            for name in last["Outputs"]:
                if name not in outputs:
                    (out_dir / name).unlink(missing_ok=True)
            for name, data in outputs.items():
                write_if_changed(out_dir / name, data)
            ledger[stage] = {"Stamp": stamp, "Outputs": sorted(outputs)}
            write_if_changed(ledger_path, json.dumps(ledger, indent=1).encode())
        except (ContentError, OSError) as error:
            errors.append(error)
    return errors


def _sources_by_stage(source_dir):
    sources = {stage: [] for stage in (COPY_STAGE, *STAGE_OF_FOLDER.values())}
    for folder in sorted(source_dir.iterdir()):
        sources[STAGE_OF_FOLDER.get(folder.name, COPY_STAGE)] += files_under(folder)
    return sources


def _stamp(files):
    return digest([(str(path), stat.st_mtime_ns, stat.st_size) for path in files for stat in [path.stat()]])
