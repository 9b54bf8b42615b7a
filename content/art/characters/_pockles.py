"""The Pockles' faces, clothes and roster. They are drawn at twice their size in the world."""

from typing import Callable, NamedTuple

import _pockle_caps as caps
import _pockle_tools as tools
from _pen import *

TUNIC = "M-28 92C-44 66 -50 36 -44 22Q0 8 44 22C50 36 44 66 28 92Z"
EYES = (-17, 29)


def _each_eye(*parts):
    return group(*(group(*parts, at=(x, 122)) for x in EYES))


BEADY = _each_eye(flat(oval(0, 0, 8, 11), INK), spots("-2.5 4 3.4", WHITE))
WIDE = _each_eye(flat(oval(0, 0, 13, 14), WHITE), line(oval(0, 0, 13, 14), INK, 4), spots("2 0 7.5", INK), spots("0 3 2.6", WHITE))
LASHED = group(BEADY, line("M-23 128L-31 133M35 128L43 133", INK, 4))
DROWSY = _each_eye(flat("M-9 3C-10 -14 10 -14 9 3Z", INK), line("M-12 3L12 3", INK, 5), spots("-3 -2 2", WHITE))
KEEN = group(BEADY, line("M-28 139L-8 133M40 139L20 133", INK, 5))
STARRY = _each_eye(flat(oval(0, 0, 11, 13), INK), twinkle(-1, 2, 9, "#FFF3B0"))
WINK = group(flat(oval(-17, 122, 8, 11), INK), spots("-19.5 126 3.4", WHITE), line("M38 128L22 121 38 116", INK, 5))
JOY = _each_eye(line("M-10 -4Q0 14 10 -4", INK, 6))

SMILE = line("M-4 104Q6 93 16 104", INK, 5)
GRIN = group(flat("M-8 106L20 106C18 84 -6 84 -8 106Z", INK), flat(oval(6, 95, 6, 3.5), ROSE))
TEETH = group(flat(box(-1, 91, 13, 102, 2), WHITE), line(box(-1, 91, 13, 102, 2) + "M-9 105Q6 98 21 105", INK, 4))
GASP = flat(oval(6, 99, 6, 7), INK)
CAT = line("M-8 104Q-1 94 6 103Q13 94 20 104", INK, 4)
SMIRK = line("M-2 100Q12 96 20 106", INK, 5)
FRECKLES = spots("-34 110 2, -27 105 2, -38 103 2, 45 110 2, 39 105 2, 49 103 2", COPPER)
SPECTACLES = group(_each_eye(flat(oval(0, 0, 18), WHITE, 0.45), line(oval(0, 0, 18), "#8A4A22", 5)), line("M1 124L11 124", "#8A4A22", 5))
PLASTER = group(solid(box(-12, -5, 12, 5, 3), "#FFE9B8", edge=3), at=(-33, 104), turn=-25)


def moustache(colour):
    return group(both(solid("M0 6C12 16 22 0 36 8 32 -14 8 -12 0 0Z", colour, edge=5)), at=(6, 102))


def beard(colour):
    return group(solid(fluffy("M-36 104L6 108 46 104 30 74 6 56 -20 74Z", 10, 0.3), colour, edge=6), line("M-2 96Q6 89 14 96", INK, 4))


class Pockle(NamedTuple):
    cap: Callable
    tool: Callable
    skin: str
    tunic: str
    eyes: Art
    face: tuple


ROSTER = [
    Pockle(caps.toadstool, tools.spanner, "#FFE6C2", "#2FA79A", BEADY, (GRIN,)),
    Pockle(caps.acorn_bun, tools.mallet, "#F7CE9E", "#5FAE5A", BEADY, (moustache("#8A5028"),)),
    Pockle(caps.bonnet, tools.oil_can, "#FFF0DC", "#F5B53F", WIDE, (GASP,)),
    Pockle(caps.chanterelle, tools.ladle, "#D99B68", "#E2584D", LASHED, (SMILE,)),
    Pockle(caps.parasol, tools.broom, "#FFE6C2", "#E58A4E", BEADY, (TEETH, FRECKLES)),
    Pockle(caps.inkcap, tools.quill, "#E6DDF7", "#5C54B0", DROWSY, (SMIRK,)),
    Pockle(caps.puffball, tools.brush, "#FFF0DC", "#3CC4B4", LASHED, (CAT,)),
    Pockle(caps.morel, tools.pick, "#F2C08F", "#7C8FB0", KEEN, (beard("#E8722F"),)),
    Pockle(caps.shelves, tools.shears, "#C98A5A", "#FF8FB6", WINK, (GRIN,)),
    Pockle(caps.goggled, tools.magnet, "#FFE0B8", "#3E8FA8", KEEN, (SMIRK, PLASTER)),
    Pockle(caps.veil, tools.lens, "#FFE9DC", "#A48CF0", BEADY, (SPECTACLES, SMILE)),
    Pockle(caps.wizard, tools.wand, "#FFDDBB", "#8A3FD0", DROWSY, (beard(WHITE),)),
    Pockle(caps.lanterns, tools.lamp, "#CDF7EA", "#27659E", WIDE, (CAT,)),
    Pockle(caps.geode, tools.tuning_fork, "#B97A55", "#F068B4", LASHED, (GRIN,)),
    Pockle(caps.sun_king, tools.cog_sceptre, "#FFD9A0", "#E2483D", STARRY, (GASP, moustache(WHITE))),
    Pockle(caps.moon_queen, tools.orb_staff, "#EEF0FF", "#6F7BE8", STARRY, (SMILE,)),
]


def head(p):
    return group(solid(blob("0 172 48 158 60 116 42 84 0 77 -42 84 -58 116 -48 158"), p.skin,
                       flat(oval(-35, 105, 11, 7) + oval(45, 105, 10, 7), ROSE, 0.55), flat(oval(0, 166, 70, 22), "#A8382E", 0.16)), *p.face)


def body(p):
    return solid(TUNIC, p.tunic)


def arm(p):
    return group(rod("M30 68L56 58", p.tunic, 15), solid(oval(66, 55, 12), p.skin, edge=6))


def tool(p):
    return group(p.tool(), at=(66, 55), turn=-24)


def boot():
    return solid("M8 26L8 3 38 3C48 6 42 20 30 20L28 26Z", "#7A4A2A", edge=7)


def apron():
    return group(solid("M-16 78L22 78 24 56 34 50 34 22Q2 12 -28 22L-28 50 -18 56Z", PARCHMENT, edge=5),
                 line("M-8 44L14 44C14 26 -8 26 -8 44Z", COPPER, 4))


def waistcoat():
    return group(solid(TUNIC, "#8E2F4F", flat("M-18 92L3 44 24 92Z", WHITE), line("M-18 92L3 44 24 92M3 44L3 10", INK, 4),
                       line("M12 38Q24 24 36 42", SUN, 4), spots("-5 40 4, -5 27 4", SUN)),
                 solid("M3 68L-14 77 -14 59ZM3 68L20 77 20 59Z", SUN, edge=4))


def cloak_back():
    return solid("M-34 96C-64 70 -78 36 -82 12Q0 -2 82 12C78 36 64 70 34 96Z", "#4038B8", line("M-84 18Q0 4 84 18", SUN, 10),
                 both(flat(star(61, 34, 9), SUN)))


def cloak_front():
    return group(both(solid("M0 74L32 94C48 70 54 40 52 18L26 14Q22 50 0 74Z", "#4F48D6", line("M0 72Q22 50 26 12", SUN, 12),
                            flat(star(39, 38, 7), PARCHMENT), edge=6)), solid(star(2, 66, 15), GLOW, edge=5))


def whole(p, eyes=None, cheer=0):
    """A Pockle in one piece, for pictures; `cheer` raises the arms by that many degrees."""
    def raised(*parts):
        return group(*parts, turn=cheer, about=(30, 68))
    return group(both(boot()), mirrored(raised(arm(p))), body(p), apron(), head(p), eyes or p.eyes, p.cap(),
                 group(raised(group(tool(p), turn=-cheer, about=(66, 55)), arm(p))))
