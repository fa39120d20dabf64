"""The figures of the help's page on the rules."""

from pictures.draw.palette import CORAL, INK, SKY, SUN, WHITE, light
from pictures.draw.people import heroine
from pictures.draw.svg import at, clipped, inked, line, polygon, rect, ring, sticker, text, tube
from pictures.render import Picture, centred
from pictures.sets.blocks import halo, rainbow, stress

WIDTH, HEIGHT = 536, 220
WOOD = "#c98b52"


def figure(name, *parts):
    card = rect(2, 2, WIDTH - 4, HEIGHT - 4, light(SKY, 0.6), 18)
    return Picture(f"Help/{name}", WIDTH, HEIGHT, clipped(card, card, parts),
                   inked(rect(2, 2, WIDTH - 4, HEIGHT - 4, "none", 18)))


def pile(top, bottom, chain):
    """Two rows of blocks by kind (0 is a rainbow block), and a finger's line through the (row, column)s of `chain`."""
    def place(row, column):
        return 93 + 88 * column - 44 * row, 72 + 77 * row

    blocks = [at(*place(row, column), stress(kind) if kind else rainbow(),
                 opacity=1 if (row, column) in chain else 0.45)
              for row, kinds in enumerate((top, bottom)) for column, kind in enumerate(kinds)]
    points = [place(*link) for link in chain]
    x, y = points[-1]
    return (blocks, [at(*point, halo("#fff36b"), scale=0.93) for point in points],
            line("M" + "L".join(f"{x} {y - 12}" for x, y in points), WHITE, 12, opacity=0.8),
            sticker("👆", x + 46, y + 22, 70, turn=-45))


def spill():
    rows = ((184, 36, (1, 2, 4, 3, 5, 1)), (132, 66, (3, 5, 1, 2, 4)), (80, 96, (2, 3, 5, 1, 3)))
    return (rect(372, 0, 90, HEIGHT, light(CORAL, 0.6)),
            [at(x + 60 * column, y, stress(kind), scale=0.68) for y, x, kinds in rows
             for column, kind in enumerate(kinds)],
            tube("M372 110V230", WOOD, 8), line("M356 34Q410 14 417 66", CORAL, 6),
            polygon(((404, 62), (430, 60), (419, 82)), CORAL), at(417, 120, stress(2), scale=0.68, turn=25),
            text(417, 184, "アウト", 26, WHITE, CORAL, 4), at(494, 212, heroine(1, "panic", "worried"), scale=0.4))


def pictures():
    yield figure("Chain", pile((3, 5, 5, 2, 4), (1, 5, 4, 5, 3, 2), ((1, 1), (0, 1), (0, 2), (1, 3))))
    yield figure("Rainbow", pile((4, 1, 0, 2, 3), (3, 1, 5, 4, 2, 5), ((1, 1), (0, 1), (0, 2), (0, 3), (1, 4))))
    yield figure("Spill", spill())
    yield centred("Help/BigBlock", 96, 96, stress(3), ring(0, 0, 43, INK, 8), ring(0, 0, 43, SUN, 4))
