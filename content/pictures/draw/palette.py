"""The game's colours."""

import functools

INK = "#2b2740"
PAPER = "#fffaf0"
WHITE = "#ffffff"
NAVY = "#3d4a7a"
CORAL = "#ff6b6b"
SUN = "#ffc93c"
TEAL = "#22b8a6"
SKY = "#8fd3f4"

SKIN = "#ffe3cd"
PINK = "#ffa3c0"
RED = "#dc3f4f"
ORANGE = "#ff9a3c"
GOLD = "#eeb030"
LEAF = "#62c370"
BLUE = "#4a9df0"
LILAC = "#b79aec"
WOOD = "#c98e56"
BROWN = "#7a4c38"
GREY = "#b9b7cc"
SOFT_INK = "#5d5479"  # Outlines of scenery, which must not compete with the figures.

BLOCKS = ("#ff7b7b", "#5ab4ff", "#ffd54a", "#6fdc8c", "#c792f5", "#ffa552", "#7fe3e0")
RAINBOW = ("#ff7b7b", "#ffa552", "#ffd54a", "#6fdc8c", "#7fe3e0", "#5ab4ff", "#c792f5")


@functools.cache
def mix(colour, other, share):
    channels = zip(bytes.fromhex(colour[1:]), bytes.fromhex(other[1:]))
    return "#" + bytes(round(own + (theirs - own) * share) for own, theirs in channels).hex()


def light(colour, share=0.4):
    return mix(colour, WHITE, share)


def dark(colour, share=0.2):
    return mix(colour, INK, share)
