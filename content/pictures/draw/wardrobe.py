"""What people wear. Pieces are drawn in the figure's frame: the chin at y 10, the waist at 60, the soles at 150."""

from dataclasses import dataclass

from pictures.draw.palette import (
    BLUE, BROWN, CORAL, GOLD, GREY, INK, LEAF, LILAC, NAVY, ORANGE, PAPER, PINK, RED, SKY, SUN, TEAL, WHITE, dark,
    light)
from pictures.draw.svg import (at, circle, ellipse, inked, join, line, linear, merged, mirrored, path, rect, ring, star,
                               text, tube)


@dataclass(frozen=True)
class Outfit:
    """A person's whole look. `bottom` is "skirt", "flared", "gown" or "trousers"."""

    top: str
    bottom: str
    bottom_colour: str
    details: tuple = ()  # Over the torso, in order.
    headwear: tuple = ()
    hair: str = "bob"
    hair_colour: str = "#84533b"
    sleeves: str = None
    shoes: str = "#4a3440"
    behind: str = ""
    lashes: bool = True


def _fine(*parts):
    return inked(parts, width=2.5)


def lapels(colour, shirt=WHITE, button=GOLD):
    return join(_fine(path("M-14 10L0 52L14 10Z", shirt),
                      mirrored(path("M14 9L23 24L16 28L19 34L0 54Z", light(colour, 0.18)))),
                line("M0 54V82M12 68h11M-12 68h-11", width=2.5), circle(5, 60, 2.4, button), circle(5, 71, 2.4, button))


def collar(colour=WHITE):
    return _fine(mirrored(path("M0 16L14 8L19 18L8 26Z", colour)))


def bow(colour):
    return _fine(mirrored(path("M0 23L13 16Q16 23 13 31Z", colour)), circle(0, 23, 3.5, colour))


def tie(colour):
    return _fine(path("M-3 21L-6 44L0 52L6 44L3 21Z", colour), path("M-5 14H5L3 22H-3Z", colour))


def scarf(colour):
    return _fine(path("M6 22L22 40L10 44ZM6 22L2 44L-6 36Z", colour),
                 path("M-18 9Q0 18 18 9Q20 24 0 25Q-20 24-18 9Z", colour))


def apron(colour):
    return join(tube("M-15 36L-17 12M15 36L17 12", colour, 4, 2),
                inked(path("M-18 34H18L21 58L31 102Q0 110-31 102L-21 58Z", colour), width=3),
                line("M-22 60H22", dark(colour), 4), _fine(rect(-12, 72, 24, 17, light(colour, 0.7), 5)))


def lanyard(colour):
    return line("M-13 14L0 50L13 14", colour, 3) + _fine(rect(-9, 48, 18, 14, WHITE, 2)) + rect(-6, 52, 5, 6, colour)


def buttons(colour):
    return line("M0 26V82", width=2) + join(circle(5, y, 2.4, colour) for y in (40, 54, 68))


def sash(colour):
    return _fine(path("M16 10L29 18L-22 83L-33 72Z", colour)) + line("M22 15L-27 77", SUN, 2.5)


def corsage(colour, x=-19, y=32):
    return at(x, y, merged((at(0, 0, circle(0, -5, 4, colour), turn=turn) for turn in range(0, 360, 72)), width=1.6),
              circle(0, 0, 3, SUN))


def wrap(band, belt):
    """The crossed front of a yukata or a festival coat."""
    return tube("M-13 10L4 40M13 10L-10 54", band, 6,
                2) + _fine(rect(-29, 52, 58, 17, belt, 3)) + line("M-27 60H27", WHITE, 2)


def dots(colour):
    return join(circle(x, y, 3.4, colour) for x, y in ((-17, 30), (16, 36), (-12, 48), (19, 56), (-20, 70), (12, 74)))


def cape(colour):
    return inked(path("M-26 12Q-66 70-76 140Q0 152 76 140Q66 70 26 12Z", linear(colour, dark(colour, 0.3))))


def cap(colour):
    return inked(path("M-62-80C-58-140 58-140 62-80Q0-98-62-80Z", colour),
                 path("M-66-76Q-10-106 56-82Q0-80-40-70Q-62-66-66-76Z", dark(colour))) + at(0, -109, star(9, WHITE))


def glasses(colour):
    return mirrored(rect(8, -46, 33, 30, WHITE, 11, fill_opacity=0.15, stroke=colour, stroke_width=3),
                    line("M0-35L8-34M41-35L53-39", colour, 3))


def hairpin(colour=SUN):
    return at(45, -78, _fine(rect(-12, -4, 24, 8, colour, 4)), turn=42)


def crown(scale):
    jewels = (circle(x, y, 5, colour)
              for x, y, colour in ((-38, -34, WHITE), (0, -46, WHITE), (38, -34, WHITE), (0, -12, RED)))
    return at(0, -106,
              inked(path("M-30 0L-38-34L-17-19L0-46L17-19L38-34L30 0Q0 7-30 0Z", linear("#ffe680", GOLD)), width=3.5),
              _fine(jewels), circle(-19, -8, 3.5, TEAL), circle(19, -8, 3.5, TEAL), scale=scale)


COWLICK = inked(path("M-4-116Q-6-140 18-140Q4-132 7-116", "#84533b"), width=3.5)
NAME_TAG = _fine(rect(-14, 41, 17, 9, WHITE, 2))
PEARLS = inked((circle(x, 26 - x * x / 17, 3.2, WHITE) for x in range(-15, 16, 6)), width=1.3)
EARRINGS = _fine(mirrored(circle(54, -6, 4.5, SUN)))
PINSTRIPES = line("M-22 22V80M-13 44V82M13 44V82M22 22V80", WHITE, 1, opacity=0.5)
FUR = merged((circle(x, 24 - x * x / 110, 9, WHITE) for x in range(-33, 34, 11)), width=2.5)
KERCHIEF = join(inked(path("M-66-70C-60-138 60-138 66-70Q0-122-66-70Z", SUN)),
                (circle(x, y, 3, WHITE) for x, y in ((-44, -97), (-24, -109), (0, -110), (24, -109), (44, -97))))
BERET = inked(path("M8-132l3-11", "none"), path("M-62-90C-84-128 10-146 58-118Q76-102 52-94Q0-112-62-90Z", RED))
HEADSET = tube("M-64-34Q-58-2-22-2", GREY, 2, 1.5) + _fine(rect(-76, -54, 17, 32, CORAL, 8), circle(-21, -2, 4, INK))
SHADES_UP = _fine(mirrored(path("M0-101H6Q22-112 42-100Q42-80 24-82Q8-84 6-98",
                                "#41406b"))) + line("M16-97l8-4M-32-95l8-5", WHITE, 2.5)
HEADBAND = join(_fine(path("M58-82L84-104L88-88ZM58-82L90-76L80-64Z", WHITE)),
                tube("M-63-74Q0-104 63-76", WHITE, 11, 3), circle(0, -89, 5.5, RED))
MOUSTACHE = _fine(mirrored(path("M0-20Q14-25 22-10Q8-8 0-14Z", "#6a6678")))
SANTA_HAT = join(inked(path("M-56-92C-40-160 50-160 82-96L66-92L56-104V-92Z", RED), circle(80, -88, 11, WHITE)),
                 tube("M-58-84Q0-108 56-86", WHITE, 16))
WITCH_HAT = inked(ellipse(0, -98, 88, 16, "#5a3f8f"),
                  path("M-42-102Q-20-150 0-172Q24-176 46-158Q26-156 22-148L42-102Q0-90-42-102Z",
                       "#6b4ca8")) + line("M-34-108Q0-98 35-108", ORANGE, 9)
CHEF_HAT = merged(rect(-40, -124, 80, 30, WHITE, 5),
                  (circle(x, y, 23, WHITE) for x, y in ((-32, -134), (0, -146), (32, -134))))
HARD_HAT = inked(path("M-62-84C-60-146 60-146 62-84Z", SUN),
                 rect(-72, -90, 144, 12, SUN, 6)) + line("M-9-108H9M0-117V-99", LEAF, 7)
STRAW_HAT = inked(ellipse(0, -94, 94, 17, "#f5d78e"),
                  path("M-50-98C-48-146 48-146 50-98Q0-86-50-98Z", "#f5d78e")) + line("M-45-104Q0-93 45-104", CORAL, 8)
NIGHTCAP = inked(path("M-60-84C-50-150 50-156 88-80L62-92V-84Q0-108-60-84Z", light(LILAC)), circle(88, -74, 10, WHITE))
SPACE_HELMET = circle(0, -52, 86, SKY, fill_opacity=0.2, stroke=WHITE,
                      stroke_width=5) + line("M-66-82Q-54-112-26-123", WHITE, 7)

_CHARCOAL, _WINE, _DENIM = "#403d56", "#a3375a", "#5578b8"

# The heroine's outfits: by character id for the job ranks and the event, by name for her days off.
OUTFITS = {
    1: Outfit(WHITE, "skirt", NAVY, (collar(), apron(TEAL), bow(CORAL)), (KERCHIEF, hairpin(CORAL))),
    2: Outfit(light(SUN, 0.6), "trousers", BROWN, (collar(), apron(CORAL), NAME_TAG), (cap(CORAL),), "ponytail"),
    3: Outfit(NAVY, "skirt", NAVY, (lapels(NAVY), bow(CORAL)), (COWLICK, hairpin())),
    4: Outfit("#f58fb0", "skirt", _CHARCOAL, (buttons(WHITE), collar(), bow(NAVY)), (COWLICK, hairpin()),
              sleeves=WHITE),
    5: Outfit(SUN, "flared", TEAL, (buttons(WHITE), lanyard(BLUE), collar()), (COWLICK, hairpin(TEAL)), "ponytail"),
    6: Outfit(BLUE, "trousers", NAVY, (lapels(BLUE), lanyard(CORAL), scarf(SUN)), (COWLICK, hairpin())),
    7: Outfit(LEAF, "trousers", _DENIM, (_fine(path("M-16 60H16L21 76H-21Z", light(LEAF))), lanyard(SUN), scarf(WHITE)),
              (cap(NAVY), HEADSET), "ponytail", shoes=WHITE),
    8: Outfit("#d9a066", "trousers", _CHARCOAL, (lapels("#d9a066", _CHARCOAL, BROWN),), (BERET, glasses(RED))),
    9: Outfit(LILAC, "flared", PAPER, (lapels(LILAC), scarf(TEAL)), (COWLICK, hairpin(), EARRINGS), "long"),
    10: Outfit(SKY, "trousers", WHITE, (buttons(WHITE), tube("M-27 15L5 38L9 54M27 15L-5 38L-9 54", PINK, 9, 2.5)),
               (SHADES_UP, EARRINGS), "long", shoes=CORAL),
    11: Outfit("#77799a", "trousers", "#77799a", (PINSTRIPES, lapels("#77799a"), tie(TEAL)), (glasses(NAVY), hairpin()),
               "bun"),
    12: Outfit(_WINE, "skirt", _WINE, (lapels(_WINE, _CHARCOAL), PEARLS), (EARRINGS, corsage(WHITE, 30, -112)), "bun",
               shoes=RED),
    13: Outfit(PAPER, "trousers", PAPER, (lapels(GOLD, NAVY), PEARLS, corsage(RED)), (EARRINGS, corsage(RED, 48, -82)),
               "long", shoes=GOLD),
    14: Outfit(_CHARCOAL, "flared", _CHARCOAL, (lapels(GOLD), sash(RED), corsage(WHITE)), (crown(0.62), EARRINGS),
               "long", shoes=RED, behind=cape(NAVY)),
    15: Outfit(PAPER, "gown", SUN, (buttons(GOLD), sash(BLUE), FUR), (crown(1), EARRINGS), "long", sleeves=RED,
               behind=cape(RED)),
    16: Outfit(BLUE, "flared", NAVY, (wrap(WHITE, RED), text(17, 36, "祭", 15, WHITE)), (HEADBAND,), "twintails",
               shoes=RED),
    "casual": Outfit(PAPER, "flared", CORAL, (dots(SKY), collar(SKY)), (COWLICK, hairpin())),
    "summer": Outfit(WHITE, "flared", SKY, (collar(BLUE), bow(CORAL)), (STRAW_HAT,), shoes=CORAL),
    "winter": Outfit("#e8c9a0", "flared", _WINE, (buttons(BROWN), scarf(RED)), (BERET,), shoes=BROWN),
    "pyjamas": Outfit(light(LILAC), "trousers", light(LILAC), (dots(WHITE), buttons(PINK), collar()), (NIGHTCAP,),
                      shoes=PINK),
    "tracksuit": Outfit(RED, "trousers", RED, (line("M0 14V82M-26 40H26", WHITE, 4), collar(RED)), (HEADBAND,),
                        "ponytail", shoes=WHITE),
    "yukata": Outfit(NAVY, "gown", NAVY, (dots(PINK), wrap(WHITE, SUN)), (corsage(PINK, 48, -84),), "bun"),
    "kimono": Outfit(CORAL, "gown", CORAL, (dots(WHITE), wrap(WHITE, GOLD)),
                     (corsage(WHITE, 48, -84), corsage(RED, 36, -98)), "bun"),
    "raincoat": Outfit(SUN, "flared", SUN, (buttons(BLUE), collar(SUN)), (COWLICK, hairpin(BLUE)), shoes=BLUE),
    "santa": Outfit(RED, "flared", RED, (buttons(WHITE), FUR), (SANTA_HAT,), shoes=RED),
    "witch": Outfit("#6b4ca8", "flared", _CHARCOAL, (collar(), bow(ORANGE)), (WITCH_HAT,), "long",
                    behind=cape(_CHARCOAL)),
    "chef": Outfit(WHITE, "trousers", _CHARCOAL, (apron(BROWN), scarf(RED)), (CHEF_HAT,)),
    "builder": Outfit("#8fb8c9", "trousers", "#8fb8c9", (buttons(WHITE), collar(), NAME_TAG), (HARD_HAT,)),
    "idol": Outfit(PINK, "flared", WHITE, (buttons(SUN), collar(), bow(RED)), (crown(0.55),), "twintails", shoes=PINK),
    "hero": Outfit(WHITE, "flared", RED, (at(0, 48, _fine(star(14, SUN))), scarf(RED)), (HEADBAND,), "ponytail",
                   shoes=RED, behind=cape(RED)),
    "astronaut": Outfit(WHITE, "trousers", WHITE, (_fine(rect(-15, 44, 30, 20, SKY, 4)), ring(0, 54, 4, CORAL, 3)),
                        (SPACE_HELMET,), shoes=ORANGE),
}

CAST = {
    "boss": Outfit("#8a8298", "trousers", "#6d667c", (lapels("#8a8298"), tie(RED)), (glasses(INK), MOUSTACHE), "bald",
                   "#8b8798", lashes=False),
    "colleague": Outfit(TEAL, "skirt", _CHARCOAL, (buttons(WHITE), lanyard(CORAL), collar()), (glasses(CORAL),), "long",
                        "#47436a"),
    "junior": Outfit(WHITE, "trousers", NAVY, (collar(), tie(BLUE)), (), "spiky", "#d9964a", lashes=False),
    "secretary": Outfit(_CHARCOAL, "trousers", _CHARCOAL, (lapels(_CHARCOAL), tie(LILAC)), (), "parted", "#b8bcd8",
                        lashes=False),
    "mentor": Outfit("#b98a5e", "trousers", BROWN, (lapels("#b98a5e"), tie(LEAF)), (glasses(BROWN),), "parted",
                     "#5d4a48", lashes=False),
    "rival": Outfit(RED, "skirt", RED, (lapels(RED, _CHARCOAL), PEARLS), (EARRINGS,), "twintails", "#f0c560"),
}
