"""White shapes for particles and flashes, which the game tints, and the seals that are stamped on a play."""

import random

from pictures.draw.palette import NAVY, RED, WHITE
from pictures.draw.svg import (at, circle, glow, heart, join, line, linear, path, polar, polygon, rect,
                               ring, sparkle, star, text)
from pictures.render import centred

CLEAR = (WHITE, 0)

PARTICLES = {
    "Spark": glow(0, 0, 20, opacity=0.7) + sparkle(31),
    "Star": star(27, WHITE, waist=0.52, stroke=WHITE, stroke_width=5),
    "Glow": glow(0, 0, 32),
    "Smoke": join(circle(x, y, radius, WHITE)
                  for x, y, radius in ((-14, 6, 15), (-5, -11, 16), (13, -4, 16), (7, 12, 15))),
    "Dot": circle(0, 0, 30, WHITE),
    "Heart": heart(31, WHITE),
    "Shard": path("M-6-28L22-6L8 28L-20 10Z", WHITE),
    "Confetti": path("M-14-24Q4-28 16-22Q8 0 14 24Q-4 28-16 22Q-8 0-14-24Z", WHITE),
}


def speed_lines():
    dice = random.Random(1)
    return join(polygon((polar(dice.uniform(250, 420), angle), polar(700, angle - dice.uniform(0.3, 1)),
                         polar(700, angle + 0.5)),
                        WHITE)
                for angle in range(0, 360, 5))


def seal(words, motto, ink=RED):
    return at(0, 0, circle(0, 0, 204, WHITE, opacity=0.92), ring(0, 0, 200, ink, 18), ring(0, 0, 178, ink, 5),
              line("M-150-88H150M-150 88H150", ink, 6), text(0, -2, words, 148, ink, ink, 2),
              text(0, 124, motto, 40, ink), (at(x, -126, star(22, ink)) for x in (-54, 0, 54)), turn=-10)


def pictures():
    for name, drawing in PARTICLES.items():
        yield centred(f"Effects/{name}", 64, 64, drawing)
    yield centred("Effects/Ring", 256, 256, ring(0, 0, 110, WHITE, 30, opacity=0.3), ring(0, 0, 114, WHITE, 12))
    yield centred("Effects/Burst", 256, 256, star(126, WHITE, 12, 0.62, opacity=0.6), star(96, WHITE, 12, 0.62))
    yield centred("Effects/Beam", 640, 128,
                  rect(-320, -64, 640, 128, linear(CLEAR, (WHITE, 0.6), WHITE, WHITE, (WHITE, 0.6), CLEAR)))
    yield centred("Effects/SpeedLines", 640, 1136, speed_lines())
    yield centred("Stamps/Clear", 440, 440, seal("承認", "CLEAR"))
    yield centred("Stamps/Promotion", 440, 440, seal("昇進", "おめでとう"))
    yield centred("Stamps/Rejected", 440, 440, seal("却下", "やりなおし", NAVY))
