"""The stage that merges the tables of content/text into one and copies its plain texts."""

import csv
import io

from .errors import ContentError
from .files import read_text

HEADER = ["Key", "English"]
GENERATED = ("Localization.txt", "Sprites.txt", "TitleData.txt")


def build(_source_dir, files, _cache):
    outputs = {"texts/Localization.txt": _merge([path for path in files if path.suffix == ".csv"])}
    for path in files:
        if path.suffix == ".csv":
            continue
        if path.suffix != ".txt":
            raise ContentError(path, "a text file must end in .csv or .txt")
        if path.name in GENERATED or f"texts/{path.name}" in outputs:
            raise ContentError(path, "another text already has this name")
        outputs[f"texts/{path.name}"] = path.read_bytes()
    return outputs


def _merge(tables):
    merged = io.StringIO()
    writer = csv.writer(merged, lineterminator="\n")
    writer.writerow(HEADER)
    homes, clashes = {}, []
    for path in tables:
        for place, key, text in _rows(path):
            if key in homes:
                clashes.append(ContentError(place, f"the key \"{key}\" is already defined at {homes[key]}"))
            homes[key] = place
            writer.writerow([key, text])
    ContentError.raise_all(clashes)
    return merged.getvalue().encode()


def _rows(path):
    reader = csv.reader(io.StringIO(read_text(path)), strict=True)
    try:
        if next(reader, None) != HEADER:
            raise ContentError(path, f"the first line must be {','.join(HEADER)}")
        for row in filter(None, reader):
            place = f"{path}:{reader.line_num}"
            if len(row) != len(HEADER) or not row[0]:
                raise ContentError(place, "a row needs a key and one text; quote a text that holds a comma")
            yield place, *row
    except csv.Error as error:
        raise ContentError(f"{path}:{reader.line_num}", f"bad CSV: {error}") from None
