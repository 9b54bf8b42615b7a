"""The sixteen caps. Each sits on a head whose brow is at y = 150."""

from _pen import *


def _gills(width, y=156, colour="#E9CFA8"):
    return solid(oval(0, y, width, 17), colour, edge=7)


def toadstool():
    patch = solid(box(-21, -17, 21, 17, 4), SUN, line("M-8 22L-8 10M8 22L8 10M-8 -22L-8 -10M8 -22L8 -10", INK, 3), edge=5)
    return group(_gills(84, 160),
                 solid("M-106 168C-70 186 -66 252 -6 254 56 254 66 190 106 172Q92 152 60 160Q0 172 -60 158Q-92 150 -106 168Z", "#F2624A",
                       spots("-44 208 7, -18 234 6, -64 178 6, -16 196 8, 14 236 4, 74 176 5", "#FFD9A8"), group(patch, at=(30, 202), turn=-18)))


def acorn_bun():
    scales = "".join(f"M{x - 14} {y}Q{x} {y - 20} {x + 14} {y}" for y, xs in ((220, (-28, 0, 28)), (196, (-70, -42, -14, 14, 42, 70))) for x in xs)
    return group(rod("M0 232Q-2 254 16 260", "#7A4A2A", 11), solid("M-86 166C-90 256 90 256 86 166Z", "#C4803F", line(scales, "#8A5028", 5)),
                 solid("M-86 146Q0 164 86 146Q102 160 88 178Q0 192 -88 178Q-102 160 -86 146Z", "#EDB56A"))


def bonnet():
    return solid("M-84 150C-54 176 -56 232 0 268 56 232 54 176 84 150Q62 138 44 153Q22 144 0 157Q-22 144 -44 153Q-62 138 -84 150Z", "#58A8F5",
                 line("M0 262L0 160M-6 256Q-28 210 -42 156M6 256Q28 210 42 156", "#BFE3FF", 5))


def chanterelle():
    return group(solid("M-56 148Q0 164 56 148Q62 196 100 222L-100 222Q-62 196 -56 148Z", "#FFB02E",
                       both(line("M12 160Q14 190 24 214M38 158Q44 194 66 216", "#D9781E", 5))),
                 solid(blob("-104 226 -70 246 -30 242 6 252 50 243 88 244 104 222 64 210 24 214 -14 206 -62 214"), "#FFD75E",
                       flat(oval(0, 230, 44, 7), "#E8962A")))


def parasol():
    return group(_gills(92), solid(oval(0, 218, 22, 20), "#2F8F57"),
                 solid("M-114 164Q-70 216 0 218 70 216 114 164Q0 146 -114 164Z", "#69C96B", spots("-56 184 9, -20 198 7, 20 180 10, 62 184 7, -18 172 5", "#E2F7B5")),
                 rod("M0 236L2 248", GO, 5, 4), solid("M2 248Q10 272 38 262Q28 240 2 248Z", "#9BE56F", edge=6))


def inkcap():
    return solid("M-68 168C-72 300 72 300 68 168L68 136Q58 120 50 138Q46 160 32 156Q22 138 12 156Q-6 166 -22 156Q-34 140 -44 156"
                 "L-52 130Q-62 114 -70 132Z", "#EDEAF7", flat(fluffy(box(-90, 100, 90, 180), 18), "#4B4390"),
                 line("M-40 220Q-30 206 -20 220M8 240Q18 226 28 240M22 212Q32 198 42 212M-22 248Q-16 240 -10 248", "#A79FD0", 5))


def puffball():
    return solid(fluffy(blob("0 250 64 234 88 186 66 154 0 162 -66 154 -88 186 -64 234"), 13), "#FFA3C6",
                 spots("-44 206 8, -6 228 6, 34 214 9, 58 184 6, 2 192 7, -64 178 5", "#FFF0F6"))


def morel():
    pits = "".join(oval(x, y, 10, 13) for x, y in ((-44, 178), (-15, 182), (15, 180), (44, 176), (-29, 212), (0, 214), (29, 210), (-12, 244), (14, 242)))
    return solid(fluffy(even("0 272 34 250 58 204 68 160 40 153 0 160"), 15, 0.2), "#D9A05B", flat(pits, "#7A4426"))


def shelves():
    def shelf(x, y, r):
        return solid(f"M{x - r} {y}C{x - r} {y + 62} {x + r} {y + 62} {x + r} {y}Q{x} {y - 2} {x - r} {y}Z", "#25B5AE",
                     line(f"M{x - r} {y + 8}L{x + r} {y + 8}", PARCHMENT, 12), line(f"M{x - r} {y + 24}L{x + r} {y + 24}", "#167C8C", 6))
    return group(shelf(-14, 220, 46), shelf(18, 187, 68), shelf(-2, 152, 98))


def goggled():
    lenses = both(solid(oval(27, 190, 25), BRASS, edge=7), solid(oval(27, 190, 15), GLOW, edge=5))
    return group(solid("M-92 150C-100 272 100 272 92 150Q0 164 -92 150Z", "#F07B35", spots("-40 232 10, 26 238 8", "#FFD7A0"),
                       line("M-100 182Q0 198 100 182", "#5B3524", 20)), group(lenses, at=(6, 0)))


def veil():
    lace = "".join(oval(x, 164 - abs(x) * 0.2, 6) for x in range(-84, 85, 21))
    return group(solid(fluffy("M-60 200L60 200 100 138 60 146 0 160 -60 146 -100 138Z", 18, 0.3), WHITE, flat(lace, "#B9A8EA"), edge=7),
                 solid("M-72 180C-70 230 -24 232 0 262 24 232 70 230 72 180Q0 190 -72 180Z", "#7F7BF0", spots("-28 208 7, 22 214 9, 48 196 5", "#DAD8FF")),
                 solid(oval(0, 262, 10), ROSE, edge=6))


def wizard():
    return group(solid(blob("-110 160 -60 180 60 180 110 160 60 150 0 156 -60 150"), "#8A3FD0"),
                 solid("M-62 172C-46 220 -36 284 20 280Q62 276 76 240Q52 254 36 244Q44 204 62 172Q0 162 -62 172Z", "#B45BF0",
                       line("M-66 182Q0 170 66 182", SUN, 14), flat(star(-12, 224, 15), SUN), spots("22 206 4, 8 256 4", PARCHMENT)),
                 solid(star(80, 228, 17), SUN, edge=6))


def lanterns():
    def bell(x, y, r):
        return group(halo(x, y + 10, r + 24, GLOW, 0.5), rod(f"M{x * 0.6} 190L{x} {y}", PARCHMENT, 8, 5),
                     solid(f"M{x - r} {y}C{x - r} {y + r * 1.4} {x + r} {y + r * 1.4} {x + r} {y}Z", GLOW, spots(f"{x - 6} {y + 14} 5", WHITE), edge=7))
    return group(bell(-58, 222, 25), bell(60, 226, 22), bell(2, 242, 30),
                 solid("M-94 150C-88 236 88 236 94 150Q0 164 -94 150Z", "#27659E", spots("-52 180 10, -8 196 8, 34 180 12, 72 168 6, -14 172 5", GLOW)))


def geode():
    def crystal(x, height, turn, colour):
        return group(solid(f"M-16 0L-21 {height - 24} 0 {height} 21 {height - 24} 16 0Z", colour, line(f"M0 0L0 {height}", WHITE, 4, 0.6), edge=7),
                     at=(x, 184), turn=turn)
    return group(crystal(-44, 68, 30, "#FF9BD0"), crystal(44, 72, -28, "#FF9BD0"), crystal(0, 98, 2, "#FFC4E6"),
                 solid("M-96 150L-80 186 -36 208 36 208 80 186 96 150 0 158Z", "#D8459B",
                       line("M-80 186L-48 156 -36 208 0 160 36 208 48 156 80 186", "#FF9BD0", 4)))


def sun_king():
    return group(halo(0, 200, 104, SUN, 0.6), clipped(box(-110, 160, 110, 300), solid(star(0, 184, 100, 12, 0.76), "#FF8A3D", edge=7)),
                 solid("M-94 150C-96 268 96 268 94 150Q0 164 -94 150Z", "#FFD23F", line("M-96 164Q0 178 96 164", "#E2483D", 14),
                       spots("-54 204 8, 54 204 8", PARCHMENT)), solid(star(0, 206, 25, 4, 0.66), "#E2483D", edge=6))


def moon_queen():
    return group(halo(0, 228, 74, "#FFF0B0", 0.7),
                 solid("M-30 284C-80 240 -36 200 0 200 36 200 80 240 30 284 44 256 24 236 0 236 -24 236 -44 256 -30 284Z", "#FFE680", edge=7),
                 solid("M-102 146C-84 240 84 240 102 146Q76 164 52 150Q26 168 0 156Q-26 168 -52 150Q-76 164 -102 146Z", "#4846C4",
                       flat(star(-46, 184, 12) + star(10, 194, 10) + star(54, 178, 11), "#FFE680"), spots("-16 176 3, 28 174 3, -74 166 3", WHITE)),
                 both(line("M98 146L98 128", "#FFE680", 3), solid(star(98, 120, 13), "#FFE680", edge=5)))
