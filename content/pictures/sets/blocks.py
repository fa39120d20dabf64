"""The blocks of the field, and the halos that mark them."""

from pictures.draw.palette import BLOCKS, CORAL, GOLD, GREY, INK, ORANGE, RAINBOW, SUN, WHITE, dark, light
from pictures.draw.svg import (at, circle, clipped, inked, join, line, mirrored, polar, polygon, radial, rect, ring,
                               sparkle, star, sticker, text, tube)
from pictures.render import centred

# By kind, from 1: the icon and the word.
STRESSES = (
    ("🚃", "通勤"), ("☎️", "電話"), ("🗯️", "説教"), ("🔥", "根性"), ("✉️", "連絡"), ("📄", "不採用"), ("🐣", "部下"),
    ("🍻", "飲み会"), ("👛", "安月給"), ("📱", "SNS"), ("🗓️", "休出"), ("🌙", "残業"), ("👉", "責任"), ("😒", "嫉妬"),
    ("👊", "パワハラ"), ("🥀", "モラハラ"), ("🚫", "セクハラ"), ("🥺", "期待"), ("💢", "苦情"), ("🧳", "出張"), ("🏢", "競合"),
    ("⏰", "納期"), ("💔", "商談"), ("💸", "赤字"), ("📉", "暴落"), ("🏋️", "重み"), ("⚖️", "適用外"), ("🎭", "政治"),
    ("💻", "機械"), ("🦈", "買収"), ("📰", "悪評"), ("🌏", "世界"), ("🔮", "将来"), ("👑", "後継"), ("🍵", "老後"),
)
RADIUS = 43


def ball(colour, *face):
    disc = circle(0, 0, RADIUS, dark(colour, 0.2))
    return join(clipped(disc, disc, circle(-2, -5, RADIUS - 1, radial(light(colour, 0.5), light(colour, 0.12), colour)),
                        face),
                line("M-34-13Q-30-26-19-32", WHITE, 4, opacity=0.85), ring(0, 0, RADIUS, INK, 3.6))


def word(words):
    return text(0, 21, words, 22 if words.isascii() else {2: 22, 3: 19, 4: 17}[len(words)], WHITE, INK, 3)


def stress(kind):
    symbol, words = STRESSES[kind - 1]
    return ball(colour_of(kind), sticker(symbol, 0, -11, 49, edge=1.6)) + word(words)


def colour_of(kind):
    return BLOCKS[(kind - 1) % len(BLOCKS)]


def rainbow():
    step = 360 / len(RAINBOW)
    wedges = (polygon(((0, 0), polar(60, index * step), polar(60, (index + 1) * step)), colour)
              for index, colour in enumerate(RAINBOW))
    return ball(WHITE, wedges, circle(0, 0, 40, radial((WHITE, 0.9), (WHITE, 0))),
                inked(star(29, WHITE, waist=0.58), width=3),
                mirrored(circle(6.5, -1, 2.6, INK), circle(11, 5, 2.8, CORAL, opacity=0.6)),
                line("M-3 5Q0 9 3 5", width=2))


def bomb():
    return join(at(0, 0, inked(rect(-9, -40, 18, 14, GREY, 3), width=3), turn=35),
                inked(circle(-2, 4, 37, radial("#77729c", "#454063", "#332f4d", cx=0.35, cy=0.3, r=0.75)), width=3.6),
                line("M-30-6Q-26-18-15-24", WHITE, 4, opacity=0.7), tube("M23-32L29-36", SUN, 2, 1.5),
                at(32, -32, inked(star(12, ORANGE, 7), width=1.5), star(6, light(SUN), 7)), text(-2, 6, "押", 36, SUN))


def halo(colour):
    return join(ring(0, 0, 49, colour, 17, opacity=0.35), ring(0, 0, 48, colour, 9), ring(0, 0, 46, WHITE, 4))


def pictures():
    blocks = {f"Stress_{kind}": stress(kind) for kind in range(1, len(STRESSES) + 1)}
    blocks |= {"Stress_0": ball(GREY, text(0, 0, "?", 44, WHITE, INK, 3)), "Rainbow": rainbow(), "Bomb": bomb()}
    for name, drawing in blocks.items():
        yield centred(f"Blocks/{name}", 90, 90, drawing)
        yield centred(f"Blocks/Large/{name}", 180, 180, drawing, scale=2)
    for index, (symbol, _) in enumerate(STRESSES):
        yield centred(f"Inline/stresses_{index}", 64, 64, ball(colour_of(index + 1), sticker(symbol, size=60, edge=2)),
                      scale=0.7)
    yield centred("Blocks/BigRing", 180, 180, ring(0, 0, 83, INK, 14), ring(0, 0, 83, SUN, 8),
                  (circle(*polar(83, angle), 2.5, WHITE) for angle in range(0, 360, 20)))
    yield centred("Blocks/Marker", 116, 116, halo("#fff36b"))
    yield centred("Blocks/MarkerCoin", 116, 116, halo(GOLD),
                  (at(*polar(48, angle), inked(circle(0, 0, 8, SUN), width=2), sparkle(5))
                   for angle in range(0, 360, 60)))
