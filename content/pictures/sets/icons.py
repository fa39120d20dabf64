"""Icons: the rows of icons.csv, the drawn ones, and those of the skills."""

import csv

from pictures.draw.emblems import coin
from pictures.draw.palette import (
    BLUE, CORAL, GOLD, GREY, INK, LEAF, LILAC, NAVY, ORANGE, PINK, RED, SUN, TEAL, WHITE, dark, light)
from pictures.draw.people import FACE_HEIGHT, person
from pictures.draw.svg import (at, circle, clipped, heart, inked, join, line, linear, mirrored, path, polar, radial,
                               rays, rect, ring, star, sticker, text, tube)
from pictures.draw.wardrobe import CAST
from pictures.render import centred
from pipeline import CONTENT, ContentError

EMOJI_ICONS = CONTENT / "pictures" / "icons.csv"
EMPTY = "#dcd9e8"

# Skills come in five kinds, each with its colour, and in three strengths. A name is one of the cast.
SKILL_COLOURS = (PINK, BLUE, ORANGE, LILAC, LEAF)
SKILLS = ("mentor", "💻", "🍺", "🗂️", "🕔", "junior", "📈", "📦", "📜", "🏝️", "secretary", "🎬", "📣", "🗣️", "🚘")


def emoji_icons():
    with EMOJI_ICONS.open(encoding="utf-8", newline="") as file:
        rows = list(csv.reader(file))
    for number, row in enumerate(rows[1:], 2):
        if len(row) != 2 or not all(row):
            raise ContentError(EMOJI_ICONS, number, "a row is a name and an emoji")
        yield row[0], sticker(row[1], size=120, edge=3.5)


def drawn_icons():
    def glossy(shape, gleam):
        return at(0, 4, inked(shape, width=7), line(gleam, WHITE, 7, opacity=0.8))

    def medal(rank, colour):
        ribbons = inked(mirrored(path("M0 10L14 60L26 46L44 50L28 0Z", CORAL)), width=5)
        return ribbons + at(0, -12, coin(str(rank), light(colour, 0.2), colour), scale=0.8)

    arrow = inked(path("M-26-46L40 0L-26 46Z", linear(light(SUN), SUN)), width=8)
    return {
        "mcoin": coin(), "mcoin_empty": coin("M", EMPTY, GREY),
        "heart": glossy(heart(58, linear(CORAL, RED)), "M-36-14Q-34-28-22-29"),
        "heart_empty": glossy(heart(58, EMPTY), "M-36-14Q-34-28-22-29"),
        "star": glossy(star(59, linear(light(SUN), GOLD), waist=0.54), "M-8-18L-1-32"),
        "star_empty": glossy(star(59, EMPTY, waist=0.54), "M-8-18L-1-32"), "medal_1": medal(1, GOLD),
        "medal_2": medal(2, "#b4bdd4"), "medal_3": medal(3, "#d48f5c"),
        "new": at(0, 0, inked(star(60, RED, 12, 0.8), width=5), text(0, 0, "NEW", 34, WHITE), turn=-12),
        "pause": mirrored(rect(9, -38, 24, 76, INK, 10)), "play": inked(path("M-24-36L38 0L-24 36Z", INK), width=12),
        "close": tube("M-32-32L32 32M32-32L-32 32", WHITE, 18, 6), "plus": tube("M-38 0H38M0-38V38", WHITE, 20, 6),
        "check": tube("M-40 4L-12 32L42-32", TEAL, 20, 6), "arrow_right": arrow,
        "arrow_left": at(0, 0, arrow, flip=True), "arrow_up": at(0, 0, arrow, turn=-90),
        "arrow_down": at(0, 0, arrow, turn=90), "dot_on": inked(circle(0, 0, 50, CORAL), width=16),
        "dot_off": inked(circle(0, 0, 38, WHITE), width=14),
        "spinner": join(circle(*polar(46, 36 * step), 6 + step * 0.7, WHITE, opacity=0.1 * step)
                        for step in range(1, 11)),
    }


def skill(colour, face, strength):
    disc = circle(0, 0, 72, radial(light(colour, 0.7), colour))
    stars = (at(30 * (index - (strength - 1) / 2), 60, inked(star(16, SUN, waist=0.55), width=3.5))
             for index in range(strength))
    return join(clipped(disc, disc, rays(80, WHITE, 12, opacity=0.25), face), ring(0, 0, 71, INK, 14),
                ring(0, 0, 71, (WHITE, WHITE, light(NAVY, 0.7), SUN)[strength], 6), stars)


def pictures():
    for name, drawing in (*emoji_icons(), *drawn_icons().items()):
        yield centred(f"Icons/{name}", 128, 128, drawing)
    for index, subject in enumerate(SKILLS):
        if subject in CAST:
            face = at(0, FACE_HEIGHT * 0.72, person(subject, expression="wink"), scale=0.74)
        else:
            face = sticker(subject, 0, -4, 92)
        yield centred(f"Skills/Skill_{index + 1}", 160, 160, skill(SKILL_COLOURS[index % 5], face, index // 5 + 1))
    yield centred("Skills/Skill_16", 160, 160, skill(GREY, text(0, 0, "なし", 46, WHITE, dark(GREY, 0.6)), 0))
