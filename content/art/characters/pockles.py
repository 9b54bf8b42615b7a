"""The Pockles' parts, rank clothes and portraits."""

import _pockles as k
from _pen import *

symbols = sprites("pockle", {"boot": k.boot(), "joy": k.JOY, "apron": k.apron(), "waistcoat": k.waistcoat(),
                             "cloak_back": k.cloak_back(), "cloak_front": k.cloak_front()})
for number, p in enumerate(k.ROSTER, 1):
    symbols += sprites(f"pockle_{number}", {"body": k.body(p), "head": k.head(p), "eyes": p.eyes, "cap": p.cap(), "arm": k.arm(p),
                                            "tool": k.tool(p)}, 0.85)
    symbols.append(sprite(f"item_icon_pockle_{number}", group(k.whole(p), at=(-6, -146)), 0.85, (-150, -150, 150, 150)))

outline = k.TUNIC, oval(0, 120, 58, 46), box(-40, 2, 40, 24), "M-98 152C-104 290 104 290 98 152Z"
unknown = group(*(line(path, SLATE, 12) for path in outline), *(flat(path, DUSK) for path in outline),
                line("M-20 196C-20 228 24 228 22 198 20 182 0 182 0 162M0 136L0 135", PARCHMENT, 14))
symbols.append(sprite("pockle_silhouette", group(unknown, at=(0, 2), scale=0.48), 1.5, (-65, 0, 65, 130)))
print_sheet(symbols)
