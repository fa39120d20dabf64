"""Small drawn signs that several pictures share, each about 110 across with its origin in the middle."""

from pictures.draw.palette import GOLD, INK, SUN, WHITE, dark, light
from pictures.draw.svg import circle, inked, join, line, linear, ring, text


def coin(letter="M", colour=SUN, rim=GOLD):
    return join(inked(circle(0, 0, 56, rim), width=7), circle(0, 0, 43, linear(light(colour, 0.5), colour)),
                ring(0, 0, 43, dark(rim, 0.2), 3), line("M-45-16Q-39-34-22-43", WHITE, 6, opacity=0.85),
                text(0, 0, letter, 60, dark(rim, 0.62), dark(rim, 0.62), 1.5))


def lettering(words, size, top, bottom):
    """Display letters with a drop, an ink edge and a white rim."""
    edge = size / 9
    return join(text(0, edge * 0.4, words, size, WHITE, WHITE, edge * 2),
                text(0, edge * 0.6, words, size, INK, INK, edge), text(0, 0, words, size, INK, INK, edge),
                text(0, 0, words, size, linear(top, bottom), linear(top, bottom), size / 50))
