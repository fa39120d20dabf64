"""The means of a comic: panels, balloons, sound words and mood backgrounds."""

import random

from pictures.draw.palette import INK, SUN, WHITE, light
from pictures.draw.places import place
from pictures.draw.scenery import HORIZON, WIDTH
from pictures.draw.svg import (at, circle, clipped, glow, inked, join, linear, merged, path, polar, polygon, rays, rect, text)

TURNED = "ー…～"
SMALL_KANA = "ゃゅょっぁぃぅぇぉャュョッァィゥェォ"


def panel(x, y, width, height, *parts):
    """The parts' origin is the panel's top left corner."""
    frame = rect(0, 0, width, height, WHITE, 3)
    return at(x, y, clipped(frame, frame, parts), inked(rect(0, 0, width, height, "none", 3), width=3))


def setting(name, width, horizon, haze=0.2):
    """A place across a panel of that width, paled so that the figures stand out."""
    scale = width / WIDTH
    return at(0, horizon - HORIZON * scale, place(name), rect(0, 0, WIDTH, 1136, WHITE, opacity=haze), scale=scale)


def wash(*colours, height=300):
    return rect(0, 0, WIDTH, height, linear(*colours))


def sunburst(x, y, colour):
    return at(x, y, circle(0, 0, 900, colour), rays(900, light(colour, 0.45), 18), glow(0, 0, 120, WHITE, 0.8))


def focus_lines(x, y, clear, colour=INK, opacity=0.5):
    """Lines that rush at a point and stop about `clear` short of it."""
    dice = random.Random(clear)
    wedges = ((polar(clear * dice.uniform(1, 1.5), angle), polar(900, angle - 0.6), polar(900, angle + 0.6))
              for angle in (step + dice.uniform(0, 3) for step in range(0, 360, 5)))
    return at(x, y, (polygon(wedge, colour) for wedge in wedges), opacity=opacity)


def gloom(width, colour=INK):
    """The lines of dismay that hang from a panel's top."""
    dice = random.Random(width)
    return path("".join(f"M{x} 0h1.6l-.8 {dice.randint(40, 110)}z" for x in range(3, width, 7)), colour, opacity=0.4)


def _letter(x, y, letter, size, colour):
    if letter in TURNED:
        return at(x, y, text(0, 0, letter, size, colour), turn=90)
    shift = size * (0.6 if letter in "、。" else 0.1 if letter in SMALL_KANA else 0)
    return text(x + shift, y - shift, letter, size, colour)


def _outline(kind, across, down, fill):
    if kind == "shout":
        corners = (polar((1.3, 1.04)[corner % 2], corner * 11.25) for corner in range(32))
        return polygon(((x * across, y * down) for x, y in corners), fill)
    if kind == "think":
        puffs = (polar(0.8, angle) for angle in range(0, 360, 30))
        return join(_outline("say", across * 0.85, down * 0.85, fill),
                    (circle(x * across, y * down, (across + down) * 0.15, fill) for x, y in puffs))
    return rect(-across, -down, 2 * across, 2 * down, fill, min(across, down) * 0.85)


def _tail(kind, x, y, size, fill):
    if kind == "think":
        return join(circle(x, y, size * 0.16, fill), circle(x * 0.86, y * 0.86, size * 0.26, fill))
    breadth = size * 0.9 / (x * x + y * y) ** 0.5
    return polygon(((x, y), (-y * breadth, x * breadth), (y * breadth, -x * breadth)), fill)


def balloon(x, y, words, towards=None, kind="say", size=13, fill=WHITE, colour=INK):
    """Upright writing, its columns parted by "/" and read from the right. `kind` is "say", "shout" or "think"."""
    columns = words.split("/")
    longest, pitch = max(map(len, columns)), size * 1.22
    across, down = len(columns) * pitch / 2 + size * 0.7, longest * size / 2 + size * 0.9
    tail = towards and _tail(kind, towards[0] - x, towards[1] - y, size, fill)
    letters = (_letter(((len(columns) - 1) / 2 - column) * pitch, (row - (longest - 1) / 2) * size, letter, size, colour)
               for column, written in enumerate(columns) for row, letter in enumerate(written))
    return at(x, y, merged(_outline(kind, across, down, fill), tail, width=size / 8), letters)


def note(x, y, words, size=12):
    """The narrator's box, by its middle."""
    half = size * (len(words) / 2 + 0.6)
    return at(x, y, inked(rect(-half, -size, 2 * half, 2 * size, light(SUN, 0.7)), width=size / 8), text(0, 0, words, size))


def noise(x, y, words, size, colour=SUN, turn=-8):
    """A sound word, whose letters hop."""
    def letters(fill, rim, edge):
        return join(at((index - (len(words) - 1) / 2) * size * 0.9, (-1) ** index * size * 0.07,
                       text(0, 0, letter, size, fill, rim, edge), turn=(-1) ** index * -5) for index, letter in enumerate(words))

    return at(x, y, letters(WHITE, WHITE, size / 5), letters(INK, INK, size / 9), letters(colour, None, None), turn=turn)
