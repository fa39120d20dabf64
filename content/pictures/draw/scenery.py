"""Skies, landscapes, floors and furniture. Things that stand have their origin at the middle of their foot.

Pieces that span a place assume its frame: 640 wide, 1136 tall, the ground beginning at HORIZON.
"""

import random

from pictures.draw.palette import (
    BLOCKS, BROWN, CORAL, GOLD, GREY, LEAF, NAVY, PAPER, RED, SKY, SOFT_INK, SUN, TEAL, WHITE, WOOD, dark, light, mix)
from pictures.draw.svg import (at, circle, clipped, ellipse, emoji, glow, inked, join, line, linear, merged, mirrored,
                               path, polar, rect, scatter, sparkle, text, tube)

WIDTH, HEIGHT, HORIZON = 640, 1136, 440

# hour: (the sky from the top down, buildings, their windows)
HOURS = {
    "day": (("#6cc3f5", "#a6defa", "#e4f6ff"), "#9db6e2", "#eef5ff"),
    "dusk": (("#8b7bd8", "#ff9fa8", "#ffe09a"), "#96729f", "#ffe9a8"),
    "night": (("#1f2150", "#37397c", "#6a5aa6"), "#2e2f62", "#ffdf7e"),
    "rain": (("#8793b5", "#aab6cf", "#d0d9e6"), "#8490b3", "#e4e9f4"),
}


def soft(*parts):
    return inked(parts, width=3, colour=SOFT_INK)


def pole(outline, colour, width):
    return tube(outline, colour, width, 3, SOFT_INK)


def cloud(colour=WHITE):
    return path("M-56 20A20 20 0 0 1-50-19A30 30 0 0 1 6-28A23 23 0 0 1 44-14A18 18 0 0 1 56 20Z", colour)


def sky(hour, bottom=HORIZON):
    box = (0, 30, WIDTH, bottom * 0.62)
    if hour == "night":
        above = scatter(1, 46, box, sparkle(6, "#fff6cf"), circle(0, 0, 2, WHITE), circle(0, 0, 1.5, WHITE), turn=0)
    else:
        above = scatter(2, 5, box, cloud("#ffd9cf" if hour == "dusk" else WHITE), sizes=(0.5, 1), turn=0)
    return rect(0, 0, WIDTH, bottom, linear(*HOURS[hour][0])) + at(0, 0, above, opacity=0.85)


def skyline(hour, tallest=190, base=HORIZON):
    colours, wall, lit = HOURS[hour]
    return _towers(5, mix(wall, colours[2], 0.5), None, tallest * 1.15, base) + _towers(8, wall, lit, tallest, base)


def _towers(seed, wall, lit, tallest, base):
    dice, x, parts = random.Random(seed), -14, []
    while x < WIDTH:
        width, height = dice.choice((46, 60, 74)), round(tallest * dice.uniform(0.4, 1))
        top = base - height
        parts += [rect(x, top, width, height, wall, 3),
                  dice.random() < 0.4 and rect(x + 12, top - 9, width - 24, 12, wall, 2)]
        panes = (f"M{x + across} {y}h7v10h-7z" for across in range(12, width - 12, 14)
                 for y in range(top + 12, base - 12, 20) if dice.random() < 0.7)
        parts.append(lit and path("".join(panes), lit, opacity=0.85))
        x += width + dice.randint(2, 14)
    return join(parts)


def city(hour, tallest=190):
    return sky(hour) + skyline(hour, tallest)


def hills(colour, height=70):
    return join(path(f"M0 440V{440 - height}Q130 {400 - height} 300 {455 - height}T640 {420 - height}V440Z", colour,
                     opacity=0.6),
                path(f"M0 440V415Q190 {460 - height} 360 412T640 400V440Z", colour))


def mountain(colour="#7d9bdc"):
    return join(path("M-250 0Q-100-70-38-190H38Q100-70 250 0Z", linear(colour, light(colour, 0.35))),
                path("M-38-190H38Q56-154 78-128L46-140L28-116L4-138L-24-114L-44-140L-78-128Q-56-154-38-190Z", WHITE))


def moon(radius):
    return join(glow(0, 0, radius * 2, "#fff3b0", 0.6), circle(0, 0, radius, "#fff1ad"),
                (circle(x * radius, y * radius, r * radius, "#f5df8c")
                 for x, y, r in ((-0.3, -0.3, 0.2), (0.35, 0.1, 0.26), (-0.2, 0.5, 0.13))))


def firework(colour, radius=60):
    return glow(0, 0, radius, colour, 0.35) + join(
        at(0, 0, line(f"M0 {-radius * 0.35:.0f}V{-radius * 0.8:.0f}", colour, 3), circle(0, -radius, 3, light(colour)),
           turn=turn)
        for turn in range(0, 360, 20))


def tree(colour=LEAF, blossom=None):
    crown = ((-62, -150, 44), (0, -192, 56), (62, -154, 46), (-22, -138, 40), (28, -134, 38))
    return join(soft(path("M-18 0Q-8-50-12-120H12Q8-50 18 0Z", mix(BROWN, WOOD, 0.4))),
                merged((circle(x, y, r, colour) for x, y, r in crown), width=3, colour=dark(colour, 0.45)),
                (circle(x - 8, y - 12, r * 0.62, light(colour, 0.22)) for x, y, r in crown[:3]),
                blossom and scatter(3, 18, (-84, -204, 168, 86), circle(0, 0, 5, blossom)))


def fir(colour):
    return soft(rect(-9, -24, 18, 24, BROWN), (path(f"M{-w} {y}L0 {y - 84}L{w} {y}Q0 {y + 14} {-w} {y}Z", colour)
                                             for w, y in ((70, -24), (56, -72), (40, -118))))


def garland(y, *hung, count=9, sag=36):
    """A string across the place, with the parts hung from it in turn."""
    shares = ((index + 0.5) / count for index in range(count))
    return join(line(f"M0 {y}Q320 {y + 2 * sag} 640 {y}", SOFT_INK, 2.5),
                (at(WIDTH * share, y + 4 * sag * share * (1 - share), hung[index % len(hung)])
                 for index, share in enumerate(shares)))


def bunting(y, colours=BLOCKS):
    return garland(y, *(path("M-17 0H17L0 34Z", colour) for colour in colours), count=15)


def lantern(colour, letter=""):
    return join(glow(0, 28, 46, SUN, 0.5), soft(rect(-10, 0, 20, 56, SOFT_INK, 2), ellipse(0, 28, 21, 24, colour)),
                line("M-17 18H17M-19 28H19M-17 38H17", dark(colour, 0.15), 1.5), text(0, 28, letter, 22, WHITE))


def ground(colour):
    return rect(0, HORIZON, WIDTH, HEIGHT - HORIZON, linear(colour, light(colour, 0.25), colour))


def grass(colour=LEAF):
    return ground(light(colour, 0.3)) + scatter(
        4, 60, (0, 460, WIDTH, 660), line("M-7 0L-9-7M0 0V-10M7 0L9-7", colour, 2.5), turn=0)


def planks(colour):
    seams = "".join(f"M0 {y}H640" + "".join(f"M{x + y * 7 % 190} {y}v38" for x in range(0, WIDTH, 210))
                    for y in range(HORIZON, HEIGHT, 38))
    return ground(colour) + line(seams, dark(colour, 0.13), 2)


def tiles(colour, other=None):
    """A chequered floor that runs towards the viewer."""
    def corner(column, y):
        return f"{320 + column * 64 * (1 + (y - HORIZON) / 420):.0f} {y}"

    rows = (440, 462, 490, 526, 572, 630, 704, 798, 918, 1070, 1260)
    squares = (f"M{corner(column, near)}L{corner(column + 1, near)}L{corner(column + 1, far)}L{corner(column, far)}Z"
               for row, (far, near) in enumerate(zip(rows, rows[1:])) for column in range(-5 + row % 2, 5, 2))
    return ground(colour) + path("".join(squares), other or dark(colour, 0.07))


def red_carpet():
    return path("M230 441H410L640 1136H0Z",
                linear(dark(RED, 0.1), RED)) + line("M240 443L24 1136M400 443L616 1136", SUN, 5)


def wall(colour, dado=None, stripes=False):
    skirting = dado or dark(colour, 0.15)
    return join(rect(0, 0, WIDTH, HORIZON, linear(dark(colour, 0.06), colour, colour)),
                stripes and path("".join(f"M{x} 0h20v440h-20z" for x in range(10, WIDTH, 40)), WHITE, opacity=0.16),
                dado and [rect(0, 362, WIDTH, 78, dado), rect(0, 358, WIDTH, 8, light(dado, 0.3)),
                          (rect(x, 378, 62, 40, dark(dado, 0.1), 4) for x in range(9, WIDTH, 80))],
                rect(0, 428, WIDTH, 12, dark(skirting, 0.12)), line("M0 440H640", SOFT_INK, 3))


def window(x, y, width, height, view, panes=2, frame=WHITE, corner=6):
    """`view` is in the place's frame: the window shows the part of it that lies behind."""
    opening = rect(x, y, width, height, WHITE, corner)
    bars = "".join(f"M{x + width * pane / panes:.0f} {y}v{height}" for pane in range(1, panes))
    slant = f"l-{height * 0.6:.0f} {height}"
    gleam = path(f"M{x + 70} {y}h44{slant}h-44zM{x + 126} {y}h12{slant}h-12z", WHITE, opacity=0.14)
    return join(soft(rect(x - 8, y - 8, width + 16, height + 16, frame, corner + 6)),
                clipped(opening, view, gleam, bars and line(bars, frame, 7)),
                soft(rect(x, y, width, height, "none", corner)))


def curtains(colour, top=110):
    drape = join(soft(path(f"M-324 {top}H-214Q-222 250-282 320Q-258 380-264 438H-324Z",
                           linear(dark(colour, 0.18), colour, towards=(1, 0)))),
                 line(f"M-250 {top + 10}Q-256 240-296 316M-286 {top + 10}Q-286 230-308 312M-296 330V434",
                      dark(colour, 0.28), 3),
                 pole("M-322 326L-282 320", GOLD, 6))
    swags = (path(f"M{x} 0h128V{top + 14}q-64 50-128 0Z", colour) for x in range(0, WIDTH, 128))
    return join(at(320, 0, mirrored(drape)), soft(swags), line(f"M0 {top + 5}" + "q64 50 128 0" * 5, GOLD, 4))


def pillar(colour=PAPER):
    return soft(rect(-20, -440, 40, 440, colour), rect(-28, -24, 56, 24, GOLD, 4),
                rect(-28, -310, 56, 18, GOLD, 5)) + line("M-9-284V-32M0-284V-32M9-284V-32", dark(colour, 0.12), 3)


def lamp(colour=SUN, drop=150):
    """Hangs from its origin."""
    return join(glow(0, drop + 14, 66, "#fff3b0", 0.8), line(f"M0 0V{drop - 20}", SOFT_INK, 3),
                soft(circle(0, drop + 3, 9, "#fffbe0"), path(f"M-28 {drop}a28 26 0 0 1 56 0Z", colour)))


def chandelier(drop=180):
    arm = join(pole("M0 0Q34 34 66-4M0 0Q18 26 32-8", GOLD, 3),
               (glow(x, -22, 22, "#fff3b0") + soft(rect(x - 4, -20, 8, 16, WHITE, 2)) + ellipse(x, -27, 4, 7, SUN)
                for x in (32, 66)),
               (path(f"M{x} 20l5 9l-5 10l-5-10Z", light(SKY, 0.6)) for x in (20, 46)))
    return join(glow(0, drop, 130, "#fff3b0", 0.5), pole(f"M0 0V{drop}", GOLD, 3),
                at(0, drop, mirrored(arm), soft(ellipse(0, 4, 10, 17, GOLD))))


def desk(*on_top, colour="#e3e6f2", width=170):
    half = width / 2
    return join(soft(rect(-half + 8, -62, 10, 62, dark(colour)), rect(half - 62, -62, 54, 62, dark(colour, 0.1), 3),
                     rect(-half, -72, width, 12, colour, 4)),
                line(f"M{half - 42} -46h14M{half - 62} -32h54M{half - 42} -18h14", SOFT_INK, 2.5), at(0, -73, on_top))


def table(*on_top, cloth=WHITE, width=170):
    half = width / 2
    return join(soft(mirrored(rect(half - 26, -50, 11, 50, WOOD, 2)),
                     path(f"M{-half} -72H{half}l6 30H{-half - 6}Z", cloth)),
                line(f"M{-half} -50H{half}", dark(cloth, 0.15), 3, stroke_dasharray="1 9"), at(0, -73, on_top))


def monitor(screen=SKY):
    return join(soft(rect(-5, -16, 10, 16, GREY), rect(-18, -4, 36, 4, GREY, 2), rect(-36, -62, 72, 48, NAVY, 5)),
                rect(-30, -56, 60, 36, screen, 2), line("M-22-28L-8-42L2-34L22-48", WHITE, 3))


def papers(sheets=5):
    return soft(rect(-24 + sheet * 5 % 7 - 3, -10 * (sheet + 1), 48, 10, (WHITE, PAPER, light(SKY, 0.6))[sheet % 3], 2)
                for sheet in range(sheets))


def carton():
    return soft(rect(-36, -52, 72, 52, "#e2b47c",
                     3)) + rect(-7, -50, 14, 22, "#f6dfb4") + line("M12-12h16M12-19h16", BROWN, 2.5)


def shelf(colour=WOOD, rows=3, goods=None):
    """Holds books, or else the emoji in `goods`."""
    dice, parts = random.Random(rows), [soft(rect(-58, -rows * 54 - 10, 116, rows * 54 + 10, colour, 4))]
    for row in range(rows):
        foot = -10 - row * 54
        parts.append(rect(-50, foot - 46, 100, 46, dark(colour, 0.3), 2))
        for x in (-32, 0, 32) if goods else range(-47, 36, 14):
            tall = dice.randint(28, 42)
            parts.append(emoji(dice.choice(goods), x, foot - 17, 34) if goods else rect(
                             x, foot - tall, 12, tall, dice.choice(BLOCKS),
                             2) + rect(x + 2, foot - tall + 6, 8, 5, WHITE, opacity=0.7))
    return join(parts)


def plant(pot=PAPER):
    leaf = path("M0 0Q-24-50 0-92Q24-50 0 0Z", LEAF)
    return join((at(0, -36, soft(leaf), line("M0-10V-70", light(LEAF), 2), turn=turn, scale=1 - abs(turn) / 220)
                 for turn in (-48, 48, -22, 24, 0)),
                soft(path("M-22-38H22L16 0H-16Z", pot), rect(-25, -44, 50, 10, pot, 3)))


def sofa(colour):
    return soft(rect(-66, -10, 10, 10, BROWN), rect(56, -10, 10, 10, BROWN), rect(-74, -88, 148, 66, colour, 18),
                rect(-70, -44, 140, 36, light(colour, 0.2), 8), mirrored(rect(62, -58, 26, 50, colour, 11)))


def throne(colour):
    return join(soft(path("M-46 0V-140Q0-190 46-140V0Z", GOLD), path("M-34-40V-134Q0-170 34-134V-40Z", colour),
                     rect(-48, -52, 96, 24, light(colour, 0.15), 9), mirrored(rect(42, -72, 18, 72, GOLD, 8))),
                (circle(x, y, 2.5, SUN) for x in (-14, 14) for y in (-124, -98, -72)))


def clock(hour=5):
    """Hung things have their origin in their middle."""
    return soft(circle(0, 0, 26, CORAL), circle(0, 0, 20, WHITE)) + line(
        "M0-14V0L{:.0f} {:.0f}".format(*polar(10, hour * 30)), SOFT_INK, 3)


def poster(words, colour=WHITE, ink=RED, frame=WOOD):
    half = 13 * len(words) + 16
    return soft(rect(-half, -26, 2 * half, 52, frame, 4)) + rect(
        6 - half, -20, 2 * half - 12, 40, colour, 2) + text(0, 0, words, 24, ink)


def chart():
    bars = (rect(-56 + 24 * index, 36 - tall, 17, tall, BLOCKS[index], 2)
            for index, tall in enumerate((16, 28, 24, 44, 62)))
    return join(soft(rect(-80, -52, 160, 104, GREY, 6)), rect(-74, -46, 148, 92, WHITE, 3), bars,
                line("M-58 4L-26-12L-4-6L28-38M16-38H28V-26", RED, 3.5))


def pinboard():
    return join(soft(rect(-56, -42, 112, 84, "#dcae78", 5)),
                (at(x, y, rect(-13, -13, 26, 26, light(colour)), circle(0, -9, 3, RED), turn=x / 4)
                 for x, y, colour in ((-32, -16, SUN), (2, -18, SKY), (33, -12, CORAL), (-18, 19, TEAL),
                                      (18, 18, PAPER))))
