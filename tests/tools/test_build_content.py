"""Runs the content build on small source folders and reads what it writes."""

import csv
import json
import os
import subprocess
import sys
import tempfile
import unittest
import wave
from pathlib import Path

import numpy as np
from PIL import Image

TOOL = Path(__file__).resolve().parents[2] / "tools/build_content.py"
RED, BLUE = (255, 0, 0, 255), (0, 0, 255, 255)
INSTRUMENTS = {"sounds/instruments.json": '{"bell": {"Partials": [[1, 1, 0.3]]}}'}


def sheet(*parts):
    return f'<svg xmlns="http://www.w3.org/2000/svg">{"".join(parts)}</svg>'


def block(name, width=8, height=8, fill="red", extra=""):
    return (f'<symbol id="{name}" viewBox="0 0 {width} {height}" {extra}>'
            f'<rect width="{width}" height="{height}" fill="{fill}"/></symbol>')


def sound(notes, **fields):
    track = {"Instrument": "bell", "Step": 0.25, "Notes": [notes]}
    return {**INSTRUMENTS, "sounds/ding.json": json.dumps({"About": "", "Peak": 0.5, "Tracks": [track], **fields})}


class BuildContentTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.out = self.root / "out"

    def run_build(self, files):
        for name, text in files.items():
            path = self.root / "source" / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text, encoding="utf-8")
        return subprocess.run([sys.executable, TOOL, self.root / "source", self.out], capture_output=True,
                              text=True, env={**os.environ, "MOONMILL_CONTENT_CACHE": str(self.root)})

    def build(self, files):
        result = self.run_build(files)
        self.assertEqual(result.returncode, 0, result.stderr)

    def read_json(self, name):
        return json.loads((self.out / name).read_bytes())

    def picture(self, entry, margin=0):
        x, y, width, height = entry["Rect"]
        with Image.open(self.out / "atlases" / entry["Atlas"]) as atlas:
            self.assertLessEqual(max(atlas.size), 2048)
            return atlas.crop((x - margin, y - margin, x + width + margin, y + height + margin))

    def colours(self, entry, margin=0):
        return {colour for _, colour in self.picture(entry, margin).getcolors()}

    def test_sheet_features_reach_the_atlas_and_its_index(self):
        variants = """data-variants='{"stop": {"base": "red"}, "calm": {"base": "blue"}}'"""
        self.build({
            "art/style.css": ".sky { fill: blue; }",
            "art/ui/kit.svg": sheet(
                '<defs><rect id="all" width="40" height="20"/><use id="wall" href="#all" class="sky"/></defs>',
                '<symbol id="panel" viewBox="0 0 40 20" data-scale="0.5" data-pivot="0.5 0" data-slice="1 2 3 4"'
                ' data-ppu="50" data-alias="window_icon"><use href="#wall"/></symbol>',
                block("button", fill="{base}", extra=variants)),
            "art/world/tiles.py": f"print({sheet(block('tile', extra='data-repeat=%r' % '1'))!r})"})

        sprites = self.read_json("sprites.json")
        self.assertEqual((self.out / "texts/Sprites.txt").read_text(),
                         "calm,calm\npanel,panel\nstop,stop\ntile,tile\nwindow_icon,window_icon\n")
        self.assertEqual(sprites["window_icon"], {"Atlas": "ui_0.png", "Rect": [2, 2, 20, 10], "Size": [40, 20],
                         "Pivot": [0.5, 0], "Slice": [1, 2, 3, 4], "PixelsPerUnit": 50, "Repeat": False})
        self.assertEqual([self.colours(sprites[name]) for name in ("panel", "stop", "calm")], [{BLUE}, {RED}, {BLUE}])
        self.assertEqual([sprites["tile"][key] for key in ("Atlas", "Rect", "Repeat")],
                         ["world_0.png", [0, 0, 8, 8], True])
        self.assertTrue((self.out / "icon.png").is_file())

    def test_packed_sprites_keep_their_own_pixels_and_borders(self):
        count = 40
        self.build({"art/ui/many.svg": sheet(*(
            block(f"s{n}", 60 + n * 137 % 300, 60 + n * 251 % 300, f"rgb({n},9,9)") for n in range(count)))})
        sprites = self.read_json("sprites.json")
        self.assertIn(len({entry["Atlas"] for entry in sprites.values()}), range(2, 6))
        for n in range(count):
            self.assertEqual(self.colours(sprites[f"s{n}"], margin=2), {(n, 9, 9, 255)})

    def test_other_sheets_and_large_sprites_have_their_own_textures(self):
        self.build({"art/ui/a.svg": sheet(block("one"), block("two"), block("large", 400, 400)),
                    "art/ui/b.svg": sheet(block("other"))})
        self.assertEqual({name: entry["Atlas"] for name, entry in self.read_json("sprites.json").items()},
                         {"one": "ui_0.png", "two": "ui_0.png", "other": "ui_1.png", "large": "ui_2.png"})

    def test_sprites_that_name_one_atlas_share_a_texture_at_even_texels(self):
        self.build({"art/ui/a.svg": sheet(block("one", 7, 9, extra='data-atlas="hud"'), block("two"),
                                          block("large", 400, 400, "blue", 'data-atlas="hud"')),
                    "art/fx/b.py": "print(%r)" % sheet(block("dot", 5, 5)).replace("<svg ", '<svg data-atlas="hud" ')})
        sprites = self.read_json("sprites.json")
        self.assertEqual({name: entry["Atlas"] for name, entry in sprites.items()},
                         {"one": "hud_0.png", "large": "hud_0.png", "dot": "hud_0.png", "two": "ui_0.png"})
        with Image.open(self.out / "atlases/hud_0.png") as atlas:
            self.assertEqual([side % 2 for side in atlas.size], [0, 0])
        for name, colour in (("one", RED), ("large", BLUE), ("dot", RED)):
            self.assertEqual([corner % 2 for corner in sprites[name]["Rect"][:2]], [0, 0], name)
            self.assertEqual(self.colours(sprites[name], margin=2), {colour}, name)

    def test_an_opaque_middle_is_found_within_the_sprite(self):
        self.build({"art/ui/a.svg": sheet(
            '<symbol id="card" viewBox="0 0 40 40"><rect x="4" y="6" width="32" height="28" fill="red"/></symbol>',
            '<symbol id="ring" viewBox="0 0 40 40">'
            '<path fill-rule="evenodd" fill="red" d="M0 0H40V40H0Z M10 10H30V30H10Z"/></symbol>', block("chip", 12, 12))})
        sprites = self.read_json("sprites.json")
        x, y = sprites["card"]["Rect"][:2]
        self.assertEqual(sprites["card"]["Opaque"], [x + 4, y + 6, 32, 28])
        # Nothing is hidden by a sprite whose middle shows through, or by one too small to be worth it.
        self.assertNotIn("Opaque", sprites["ring"])
        self.assertNotIn("Opaque", sprites["chip"])

    def test_clear_pixels_take_the_colour_next_to_them(self):
        self.build({"art/ui/a.svg": sheet(block("dot").replace("0 0 8 8", "0 0 16 16"))})
        self.assertEqual(self.picture(self.read_json("sprites.json")["dot"]).getpixel((8, 8)), (255, 0, 0, 0))

    def test_configuration_and_texts_are_merged(self):
        self.build({"config/levels.json": '{ "z": 9007199254740993,\n "a": [0.1, "é"] }', "config/version.txt": " 7\n",
                    "text/a.csv": 'Key,English\nHi,"Well, ""you""\nagain"\n\n', "text/b.csv": "Key,English\nBye,{0}"})
        self.assertEqual(self.read_json("texts/TitleData.txt"),
                         {"levels": '{"z":9007199254740993,"a":[0.1,"é"]}', "version": "7"})
        with open(self.out / "texts/Localization.txt", newline="") as table:
            self.assertEqual(list(csv.reader(table)), [["Key", "English"], ["Hi", 'Well, "you"\nagain'], ["Bye", "{0}"]])

    def test_a_rebuild_touches_only_what_changed(self):
        def times():
            return {str(path.relative_to(self.out)): path.stat().st_mtime_ns for path in self.out.rglob("*.*")}

        self.build({"art/ui/a.svg": sheet(block("a")), "art/map/b.svg": sheet(block("b")),
                    "prefabs/A.json": "{}", "prefabs/B.json": "{}", "text/Credits.txt": "us"})
        before = times()
        (self.root / "source/prefabs/B.json").unlink()
        (self.out / "texts/Credits.txt").unlink()
        self.build({"art/ui/a.svg": sheet(block("a", fill="blue"))})
        after = times()
        self.assertEqual({name for name in after if after[name] != before[name]},
                         {"atlases/ui_0.png", "texts/Credits.txt"})
        self.assertEqual(before.keys() - after.keys(), {"prefabs/B.json"})
        self.assertEqual(self.colours(self.read_json("sprites.json")["a"]), {BLUE})

    def test_a_loop_is_in_tune_and_rings_across_its_join(self):
        self.build(sound(". . . A4", LoopBeats=2))
        with wave.open(str(self.out / "sounds/ding.wav")) as wav:
            self.assertEqual(wav.getnframes(), 2 * wav.getframerate())
            left = np.frombuffer(wav.readframes(wav.getnframes()), "<i2")[::2] / 32767
        self.assertAlmostEqual(np.abs(left).max(), 0.5, places=3)
        self.assertEqual(np.abs(np.fft.rfft(left)).argmax(), 2 * 440)
        first, second = np.split(left, 2)
        np.testing.assert_allclose(first, second, atol=1e-4)

    def test_drive_makes_a_sound_louder_at_the_same_peak(self):
        levels = []
        for drive in (0, 1.2):
            self.setUp()
            self.build(sound("A4 - C5+E5 -", Drive=drive))
            with wave.open(str(self.out / "sounds/ding.wav")) as wav:
                samples = np.frombuffer(wav.readframes(wav.getnframes()), "<i2") / 32767
            levels.append((np.abs(samples).max(), np.sqrt(np.mean(samples**2))))
        (plain_peak, plain_rms), (driven_peak, driven_rms) = levels
        self.assertAlmostEqual(plain_peak, driven_peak, places=3)
        self.assertGreater(20 * np.log10(driven_rms / plain_rms), 1.5)

    def test_a_fault_names_its_file_and_fails_every_run(self):
        cases = [
            ({"art/a.svg": sheet(block("x")), "art/b.svg": sheet(block("x"))}, r'b\.svg: .*"x".*a\.svg'),
            ({"art/a.svg": "<svg>"}, r"a\.svg: bad SVG"),
            ({"art/a.svg": sheet(block("x", fill="url(#gone)"))}, r'a\.svg: .*"gone"'),
            ({"art/a.svg": sheet(block("x", 2049))}, r"a\.svg: .*2048"),
            ({"art/a.svg": sheet(*(block(n, 2048, 2048) for n in "abcdefg"))}, "112.0 of 96 MiB"),
            ({"art/a.py": "raise SystemExit(1)"}, r"a\.py: the generator failed"),
            ({"art/a.svg": sheet(*(block(n, 1500, 1500, extra='data-atlas="hud"') for n in "ab"))},
             r'a\.svg: .*"hud" do not fit one texture'),
            ({"art/ui/a.svg": sheet(block("x", extra='data-atlas="ui"'))}, r'a\.svg: data-atlas "ui" is the name of a folder'),
            ({"art/a.svg": sheet(block("x", extra='data-atlas="hud" data-repeat="1"'))}, r"a\.svg: .*repeats"),
            ({"text/a.csv": "Key,English\nK,1", "text/b.csv": "Key,English\nK,2"}, r'b\.csv:2: .*"K".*a\.csv:2'),
            ({"text/a.csv": "Key,English\nK,one, two"}, r"a\.csv:2: .*comma"),
            ({"text/a.csv": 'Key,English\nK,"open'}, r"a\.csv:2: bad CSV"),
            ({"config/a.json": "1", "config/a.txt": "1"}, r"a\.txt: .*a\.json"),
            ({"scenes/A.json": "{,}"}, r"A\.json: bad JSON.*line 1"),
            ({"scenes/A.json": '{"k": 1, "k": 2}'}, r'A\.json: .*"k" appears twice'),
            (sound("A4", Peak=1.2), r"ding\.json: it clips"),
            (sound(". ."), r"ding\.json: it is silent"),
            (sound("A4 . | A4"), r"ding\.json: bar 2"),
            (sound("A4 . .", LoopBeats=1), r"ding\.json: .*does not divide"),
        ]
        for files, message in cases:
            with self.subTest(message):
                self.setUp()
                for result in (self.run_build(files), self.run_build({})):
                    self.assertEqual(result.returncode, 1)
                    self.assertRegex(result.stderr, "^error: .*" + message)
