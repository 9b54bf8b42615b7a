"""Moon-gum, which covers what the player has not reached yet."""

from pen import WHITE, ball, dot, line, shape, washed

GUM = "#DD6FCB"


def bubble(x, y, r):
    return [ball(x, y, r, "#F29BE0", edge=4), dot(x - r * 0.35, y - r * 0.35, r * 0.22, WHITE, 0.9)]


def goo(x, y, width, height, lengths):
    """A dollop centred on (x, y), with one drip for each of `lengths`."""
    step = width / (2 * len(lengths) + 1)
    d = f"M{x + width / 2} {y}C{x + width * 0.56} {y - height} {x - width * 0.56} {y - height} {x - width / 2} {y}"
    for length in lengths:
        d += f"c{step * 0.2} {step * 0.5} {step} {-step * 0.4} {step} {step * 0.5}v{length}a{step / 2} {step / 2} 0 0 0 {step} 0v{-length}q0 {-step * 0.5} {step * 0.01} {-step * 0.5}"
    shine = line(
        f"M{x - width * 0.34} {y - height * 0.28}Q{x - width * 0.26} {y - height * 0.54} {x - width * 0.08} {y - height * 0.58}",
        WHITE, 6, 0.7
    )
    return [shape(d + f"Q{x + width / 2} {y + step * 0.6} {x + width / 2} {y}Z", GUM, depth=5, edge=5), shine]


def gummed(drawing, width, *dollops):
    """The drawing steeped in gum, standing in a puddle."""
    w = width
    puddle = f"M{-w} 4C{-w - 8} -26 {-w * 0.7} -46 {-w * 0.5} -24Q{-w * 0.2} -4 0 -22Q{w * 0.3} -52 {w * 0.56} -26C{w * 0.9} -40 {w + 8} -16 {w} 6C{w} 30 {-w} 32 {-w} 4Z"
    return [
        washed("#3A1656", "#D58AE0", drawing), dollops, shape(puddle, GUM, depth=5, edge=5), bubble(-w * 0.62, -20, 15),
        bubble(w * 0.7, -12, 10)
    ]
