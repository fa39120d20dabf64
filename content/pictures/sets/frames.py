"""Frames and badges of the five rarities, and the gacha's machines."""

from pictures.draw.emblems import coin
from pictures.draw.palette import BLOCKS, GOLD, INK, LILAC, NAVY, RAINBOW, SKY, SUN, TEAL, WHITE, dark, light
from pictures.draw.people import heroine
from pictures.draw.svg import (at, circle, clipped, inked, join, linear, mirrored, rays, rect, sparkle, star, sticker,
                               text)
from pictures.render import Picture, centred

# By rarity, from 1: the mark and the colours that run across its frame.
RARITIES = (
    ("B", ("#e3c19c", "#c59468")),
    ("N", ("#a5e8b8", "#58c48a")),
    ("R", ("#b5e0ff", "#4a9df0", "#b5e0ff", "#4a9df0")),
    ("SR", ("#fff0a0", GOLD, "#fff0a0", GOLD, "#fff0a0")),
    ("SSR", RAINBOW),
)


def metal(rarity):
    return linear(*RARITIES[rarity - 1][1], towards=(1, 1))


def frame(rarity, width, height, border):
    """A hollow frame whose corners carry more ornament the rarer it is."""
    edge, middle = max(2, border / 6), border / 2 + 1
    jewel = {
        3: circle(0, 0, border * 0.36, WHITE), 4: sparkle(border * 0.9),
        5: star(border * 0.8, "#fff3a8", waist=0.55)}.get(rarity)
    band = (middle, middle, width - 2 * middle, height - 2 * middle, "none", border * 0.6)
    inset = border * 0.85
    return join(rect(*band, stroke=INK, stroke_width=border + 2),
                rect(*band, stroke=metal(rarity), stroke_width=border + 2 - 2 * edge),
                rect(*band, stroke=WHITE, stroke_width=edge / 2, opacity=0.6),
                jewel and (at(x, y, inked(jewel, width=edge * 0.6)) for x in (inset, width - inset)
                           for y in (inset, height - inset)))


def badge(rarity):
    mark = RARITIES[rarity - 1][0]
    return join(inked(rect(-64, -30, 128, 60, metal(rarity), 30)), rect(-48, -23, 96, 14, WHITE, 7, opacity=0.4),
                text(0, 0, mark, 44, WHITE, INK, 5),
                rarity > 3 and [at(x, y, inked(sparkle(13), width=1.5)) for x, y in ((-54, -25), (55, 24))])


def machine(colour, sign, outfit):
    screen = rect(-112, -116, 224, 170, light(colour, 0.7), 16)
    return join(inked(mirrored(rect(84, 210, 46, 24, NAVY, 6)),
                      rect(-148, -160, 296, 378, linear(light(colour, 0.15), dark(colour, 0.08)), 28),
                      rect(-168, -230, 336, 88, SUN, 30), width=5),
                (circle(x, y, 4.5, WHITE) for x in range(-140, 141, 28) for y in (-218, -154)),
                text(0, -186, sign, 38, WHITE, INK, 5),
                clipped(screen, screen, at(0, -30, rays(200, WHITE, opacity=0.5)),
                        at(0, 142, heroine(outfit, "wave", "wink"), scale=0.84)),
                inked(rect(-112, -116, 224, 170, "none", 16), width=5), at(-88, 94, coin(), scale=0.42),
                inked((circle(x, 94, 14, button) for x, button in zip((-20, 18), BLOCKS[1:])),
                      rect(-84, 138, 168, 22, INK, 10)),
                sticker("📷", 84, 88, 62), inked(rect(-40, 148, 80, 58, WHITE, 4), width=3), rect(-31, 151, 62, 38, SKY),
                at(0, 171, star(14, SUN)))


def pictures():
    for rarity, (_, colours) in enumerate(RARITIES, 1):
        yield Picture(f"Frames/Photo_{rarity}", 400, 520, frame(rarity, 400, 520, 22))
        yield Picture(f"Frames/Card_{rarity}", 320, 420, frame(rarity, 320, 420, 14))
        yield Picture(f"Frames/Tile_{rarity}", 112, 142, rect(5, 5, 102, 132, light(colours[1], 0.7)),
                      text(56, 71, "?", 56, colours[1]), frame(rarity, 112, 142, 8))
        yield centred(f"Frames/Badge_{rarity}", 140, 80, badge(rarity))
    yield centred("Gacha/Machine", 360, 480, machine(TEAL, "写真ガチャ", 3))
    yield centred("Gacha/MachineEvent", 360, 480, machine(LILAC, "イベントガチャ", 16))
