"""Composes one photo from its row of scenes.csv."""

import math
import zlib

from pictures.draw.palette import BLOCKS, CORAL, INK, NAVY, PAPER, RAINBOW, SUN, WHITE, light
from pictures.draw.people import ground_shadow, heroine, person
from pictures.draw.places import place
from pictures.draw.svg import (at, circle, glow, inked, join, linear, mirrored, path, radial, rays, rect, ring, scatter,
                               sparkle, star, sticker, text)

WIDTH, HEIGHT = 360, 480
PLACE_SCALE = 0.8

# shot: (where the soles are, the figure's scale). A near shot ends at her waist.
SHOTS = {"far": (416, 1.04), "near": (548, 1.6)}

# Where props go, in turn, as (x, y, size, turn): at her feet where the floor is free, else in the air.
ON_THE_FLOOR = ((304, 384, 76, 6), (52, 390, 66, -8))
IN_THE_AIR = ((310, 62, 70, 12), (48, 58, 64, -12), (322, 330, 54, -8), (36, 150, 50, 10))
OVER_TWO_HEADS = ((306, 84, 70, 12), (52, 76, 64, -12), (136, 44, 56, -6), (222, 44, 54, 8))

RIBBONS = {1: PAPER, 2: "#d8f5e0", 3: "#cfe8ff", 4: linear("#fff3b0", SUN),
           5: linear(*(light(colour, 0.35) for colour in RAINBOW), towards=(1, 0))}


def compose(row, rarity, caption):
    """A name that the drawing library does not know raises a KeyError."""
    seed = zlib.crc32(row["photo"].encode())
    pan = seed % round(640 * PLACE_SCALE - WIDTH)
    return join(at(-pan, 0, place(row["place"]), scale=PLACE_SCALE), _aura(rarity), _glitter(rarity, seed),
                _figures(row), _props(row), _ribbon(caption, rarity))


def _figures(row):
    soles, scale = SHOTS[row["shot"]]
    outfit = int(row["outfit"]) if row["outfit"].isdigit() else row["outfit"]
    held = row["held"] and sticker(row["held"], -13, -22, 66, -12)
    she = ground_shadow() + heroine(outfit, row["pose"], row["expression"], held)
    if not row["companion"]:
        return at(204 if held else 180, soles, she, scale=scale)
    companion = ground_shadow() + person(*row["companion"].split())
    return at(278, soles - 16, companion, scale=scale * 0.82) + at(134 if held else 116, soles, she, scale=scale * 0.9)


def _props(row):
    spots = IN_THE_AIR
    if row["companion"]:
        spots = OVER_TWO_HEADS
    elif row["shot"] == "far":
        spots = ON_THE_FLOOR + IN_THE_AIR
    return join(sticker(symbol, *spot) if spot in ON_THE_FLOOR else _bubble(symbol, *spot)
                for symbol, spot in zip(row["props"].split(), spots))


def _bubble(symbol, x, y, size, turn):
    """A prop in the air is something on her mind: its bubble trails towards her head."""
    radius = size * 0.56
    trail = (circle(0, -radius - 6, 5, WHITE), circle(0, -radius - 17, 3, WHITE))
    towards_her = math.degrees(math.atan2(180 - x, y - 220))
    return at(x, y, inked(circle(0, 0, radius, WHITE), at(0, 0, trail, turn=towards_her), width=2.5),
              sticker(symbol, 0, 0, size * 0.76, turn, edge=1.2))


def _aura(rarity):
    """The light behind her, which grows with the rarity."""
    layers = [glow(180, 240, 190, WHITE, 0.3)]
    if rarity >= 4:
        layers.append(at(180, 220, rays(280, radial(WHITE, ("#fff3b0", 0.55), (SUN, 0)), 18)))
    if rarity == 5:
        layers += [
            ring(180, 230, 180 - 5 * band, light(colour, 0.2), 5, opacity=0.85) for band, colour in enumerate(RAINBOW)
        ]
    return layers


def _glitter(rarity, seed):
    box = (0, 10, WIDTH, 400)
    confetti = (rect(-6, -3, 12, 6, colour, 1) for colour in BLOCKS)
    return join(rarity >= 3 and scatter(seed, 5 * rarity, box, sparkle(11), turn=0),
                rarity >= 4 and scatter(seed + 1, 28, box, *confetti),
                rarity == 5 and scatter(seed + 2, 12, box, inked(star(11, SUN), width=2, colour=WHITE)))


def _ribbon(caption, rarity):
    tails = rarity >= 3 and mirrored(path("M140-12H178L168 7L178 26H140Z", NAVY if rarity == 3 else CORAL))
    return at(180, 446, inked(tails, rect(-154, -22, 308, 44, RIBBONS[rarity], 12), width=3),
              text(0, 0, caption, min(26, 288 // len(caption)), INK))
