"""The offices, the events' places and banners, and what stands in the field."""

from pictures.draw.palette import (
    BLUE, CORAL, GREY, INK, LEAF, LILAC, NAVY, ORANGE, PAPER, PINK, RED, SKY, SUN, TEAL, WHITE, WOOD, dark, light)
from pictures.draw.places import OFFICES, place
from pictures.draw.scenery import HEIGHT, WIDTH, cloud
from pictures.draw.svg import (at, circle, clipped, ellipse, emoji, inked, join, line, linear, merged, mirrored, path,
                               rays, rect, silhouette, sticker, text, tube)
from pictures.render import Picture, centred

# By month: name, place, emblem, the banner's colour.
EVENTS = (
    ("新春あいさつ回り", "new_year", "🎍", RED), ("義理チョコ大作戦", "sweet_shop", "🍫", "#f0709a"),
    ("年度末の決算祭り", "paper_storm", "🧮", TEAL), ("お花見の場所取り", "blossom_park", "🌸", CORAL),
    ("五月病をふっとばせ", "meadow", "🎏", LEAF), ("梅雨のずぶぬれ通勤", "rainy_street", "☔", BLUE),
    ("七夕ボーナス査定", "star_festival", "🎋", "#6a67c9"), ("納涼ビアガーデン", "beer_garden", "🍻", "#2fa9d8"),
    ("お月見残業ナイト", "moon_viewing", "🎑", NAVY), ("仮装でハロウィン会議", "haunted_hill", "🎃", "#8a55c0"),
    ("紅葉の社員旅行", "hot_spring", "🍁", ORANGE), ("年忘れ大忘年会", "tavern", "🍲", RED),
)


def banner(name, emblem, colour):
    face = rect(2, 2, 316, 89, linear(light(colour, 0.2), colour), 18)
    return join(rect(0, 10, 320, 90, INK, 20), clipped(face, face, at(46, 46, rays(320, WHITE, opacity=0.16))),
                inked(rect(2, 2, 316, 89, "none", 18)), sticker(emblem, 46, 46, 62, -8, WHITE),
                rect(110, 12, 176, 28, SUN, 14), text(198, 26, "イベント開催中", 20),
                text(198, 64, name, min(26, 220 // len(name)), WHITE, INK, 3.5))


def card(scene):
    return clipped(rect(2, 2, 612, 416, WHITE, 24),
                   at(-12, -90, place(scene))) + inked(rect(2, 2, 612, 416, "none", 24))


def tray():
    """The rails' inner edges are where the blocks rest."""
    rails = "M8 440V965H542V535"
    return join(path("M14 446H520Q536 446 536 462V960H14Z", PAPER, opacity=0.86),
                line("".join(f"M16 {y}H534" for y in range(510, 958, 64)), SKY, 2, opacity=0.3),
                tube(rails, WOOD, 8, 3), line(rails, light(WOOD, 0.35), 2.5))


def gutter():
    stripes = path("".join(f"M549 {y}l91-40v20l-91 40z" for y in range(490, 1000, 44)), WHITE, opacity=0.16)
    area = rect(549, 446, 91, 526, linear((light(CORAL, 0.55), 0.85), (CORAL, 0.85)))
    return join(area, clipped(area, stripes), emoji("⚠️", 595, 540, 44), text(595, 584, "危険", 26, WHITE, RED))


def ledge():
    return inked(path("M600 410L644 444V410Z", dark(WOOD)),
                 rect(490, 392, 170, 20, WOOD, 9)) + line("M502 399H640", light(WOOD), 3)


def waste_bin():
    body = "M-38-40H38L30 46Q0 54-30 46Z"
    return join(inked(circle(-13, -41, 11, WHITE), circle(12, -40, 12, PAPER), width=3),
                inked(path(body, linear(light(SKY), BLUE))),
                line("M-19-26L-15 38M0-26V40M19-26L15 38", WHITE, 4, opacity=0.6),
                inked(rect(-44, -42, 88, 13, light(SKY), 6)))


def ufo():
    return join(inked(path("M-25-4C-25-44 25-44 25-4Z", light(SKY, 0.5)), circle(0, -14, 11, LEAF), width=3),
                mirrored(circle(4, -16, 2, INK)),
                inked(ellipse(0, 20, 20, 8, SUN), ellipse(0, 6, 54, 16, LILAC), width=3),
                (circle(x, 10 - abs(x) / 8, 4, SUN) for x in (-36, -13, 13, 36)))


def giant():
    """A mild monster on its way to work."""
    hide = "#7cc9a0"
    return join(inked((at(x, y, path("M-14 0L0-24L14 0Z", SUN), turn=turn)
                       for x, y, turn in ((20, -88, 20), (48, -60, 60), (58, -16, 80), (66, 30, 80))),
                      width=3),
                merged(path("M-50 124Q-56 20-30-20L52-50Q70 40 76 124Z", hide), rect(-82, -94, 136, 88, hide, 42),
                       width=3),
                ellipse(-8, 84, 32, 66, light(hide, 0.6)),
                inked(path("M-14 4H2L-2 16L6 60L-8 74L-20 58L-10 16Z", CORAL), circle(-8, -62, 12, WHITE), width=3),
                circle(-11, -62, 5, INK), circle(-66, -62, 3, INK),
                line("M-76-32Q-40-20-16-34M36 30Q24 56 44 60", width=3), ellipse(12, -38, 10, 6, PINK))


def pattern():
    return at(0, 0,
              silhouette(WHITE,
                         (emoji(symbol, x, y, 38, -15)
                          for symbol, x, y in (("☕", 32, 32), ("📎", 96, 32), ("✏️", 32, 96), ("💼", 96, 96)))),
              opacity=0.25)


def pictures():
    for number, name in enumerate(OFFICES, 1):
        yield Picture(f"Offices/Office_{number}", WIDTH, HEIGHT, place(name))
    for month, (name, scene, emblem, colour) in enumerate(EVENTS, 1):
        yield Picture(f"Events/Main_{month}", WIDTH, HEIGHT, place(scene))
        yield Picture(f"Events/Office_{month}", 616, 420, card(scene))
        yield Picture(f"Events/Banner_{month}", 320, 100, banner(name, emblem, colour))
    field = {"Gutter": gutter(), "Tray": tray(), "Ledge": ledge()}
    for name, drawing in (field | {"Frame": join(field.values())}).items():
        yield Picture(f"Field/{name}", WIDTH, HEIGHT, drawing)
    yield centred("Field/Bin", 96, 110, waste_bin())
    yield centred("Decor/Ufo", 120, 80, ufo())
    yield centred("Decor/Giant", 200, 240, giant())
    yield centred("Decor/Cloud", 160, 70, at(0, 11, cloud()))
    yield centred("Decor/Bird", 60, 40, tube("M-24 0Q-12-14 0 6Q12-14 24 0", WHITE, 4, 2, GREY))
    yield Picture("Decor/Pattern", 128, 128, pattern())
