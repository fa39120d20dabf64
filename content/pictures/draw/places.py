"""Whole places, 640×1136, with the ground beginning at y 440: the offices, the events' places and the town."""

import functools

from pictures.draw.palette import (
    BLOCKS, BLUE, BROWN, CORAL, GOLD, GREY, LEAF, LILAC, NAVY, ORANGE, PAPER, PINK, RED, SKY, SOFT_INK, SUN, TEAL,
    WHITE, WOOD, light)
from pictures.draw.scenery import (
    bunting, carton, chandelier, chart, city, clock, cloud, curtains, desk, fir, firework, garland, grass, ground,
    hills, lamp, lantern, monitor, moon, mountain, papers, pillar, pinboard, planks, plant, pole, poster, red_carpet,
    shelf, sky, skyline, sofa, soft, table, throne, tiles, tree, wall, window)
from pictures.draw.svg import (at, circle, ellipse, emoji, glow, join, line, linear, merged, mirrored, path, rays, rect,
                               ring, scatter, sparkle, star, sticker, text)

AIR = (0, 20, 640, 560)
PLACES = {}

OFFICES = ("stockroom", "office", "team_room", "studio", "lounge", "boardroom", "executive_suite", "palace", "orbit")


@functools.cache
def place(name):
    return join(PLACES[name]())


def _place(draw):
    PLACES[draw.__name__] = draw
    return draw


def _thing(symbol, x, y, size, turn=0):
    return sticker(symbol, x, y, size, turn, SOFT_INK, 2)


def _outlook(hour, tallest):
    """The city, raised so that its roofs show in a window."""
    return at(0, -50, city(hour, tallest))


@_place
def stockroom():
    lockers = (at(x, 446, soft(rect(-26, -180, 52, 180, "#a9c6d4", 4)),
                  line("M-13-158H13M-13-149H13M-13-140H13M14-100v18", SOFT_INK, 3))
               for x in (34, 88))
    return (planks("#e6c596"), wall("#f7ecd2", "#b5d6c2"), window(222, 200, 196, 130, at(0, -100, city("day", 110))),
            lockers, at(164, 196, clock(9)), at(320, 150, poster("笑顔で接客")), at(165, 280, pinboard(), scale=0.7),
            at(580, 446, shelf(GREY, goods="📦🧻🥫🧃")), at(180, 452, carton()), at(188, 400, carton(), scale=0.8),
            at(460, 450, carton()), _thing("🧹", 390, 404, 84, -20), at(474, 0, lamp(TEAL, 150)))


def _open_plan(hour):
    return (tiles("#cdd8e6"), wall("#f4f1e8"), window(30, 150, 580, 210, _outlook(hour, 190), 4),
            at(320, 96, poster("整理整頓")), at(110, 456, desk(at(-24, 0, monitor()), at(52, 0, papers(3)))),
            at(340, 456, desk(at(-24, 0, monitor(TEAL)), emoji("☎️", 50, -18, 42))), at(590, 454, plant()))


@_place
def office():
    return _open_plan("day")


@_place
def night_office():
    return (_open_plan("night"), rect(0, 0, 640, 1136, NAVY, opacity=0.38), glow(86, 344, 80, SKY, 0.6),
            glow(316, 344, 80, SKY, 0.6), at(500, 90, clock(11)))


@_place
def team_room():
    return (tiles("#bfe0d6"), wall("#e6f4ee", "#8ecdbd"), window(240, 150, 370, 190, _outlook("day", 150), 3),
            at(118, 256, chart()), at(118, 164, poster("目標達成")),
            at(330, 458, desk(at(-60, 0, monitor()), at(24, 0, monitor(PINK)), at(92, 0, papers(2)), width=240)),
            at(50, 456, plant(CORAL)), at(560, 452, shelf(PAPER, 1)), bunting(56))


@_place
def studio():
    bricks = "".join(f"M{x + y % 48 * 1.25:.0f} {y}h54v19h-54z" for x in range(-30, 640, 60) for y in range(0, 420, 24))
    return (planks("#d9a570"), wall("#e8c3a8"), path(bricks, "#dd9c80", opacity=0.7),
            window(190, 160, 400, 200, _outlook("dusk", 160), 5, NAVY), at(96, 200, pinboard()),
            at(80, 448, shelf(NAVY, 3)), at(330, 460, sofa(TEAL)), at(480, 456, plant(SUN)),
            (at(x, 0, lamp(SUN, 150)) for x in (250, 390, 530)))


@_place
def lounge():
    return (planks("#f0dcc0"), wall("#e9e2f7"), window(14, 128, 612, 280, city("day", 120), 5),
            ellipse(320, 520, 270, 56, light(LILAC, 0.3)), at(140, 460, sofa(CORAL)),
            at(400, 460, desk(emoji("💻", -30, -26, 60), emoji("☕", 44, -16, 36), colour=WHITE)),
            at(26, 456, plant(NAVY), scale=1.2), at(600, 456, plant(NAVY), scale=1.2),
            (at(x, 0, lamp(WHITE, 156)) for x in (200, 440)))


@_place
def boardroom():
    chairs = (at(x, 440, soft(rect(-26, -104, 52, 80, NAVY, 16))) for x in range(160, 500, 80))
    return (tiles("#7f8fbd"), wall("#e9d7b8", "#a06c48", True),
            window(150, 170, 340, 170, _outlook("night", 150), 3, WOOD),
            at(320, 126, poster("一致団結", PAPER, NAVY, GOLD)), at(68, 446, shelf("#a06c48", 4)),
            at(572, 446, shelf("#a06c48", 4, "🏆🏅📕🏺")), chairs,
            soft(rect(160, 396, 320, 66, "#8a5a3c", 4), rect(132, 382, 376, 18, WOOD, 8)),
            (emoji("🍵", x, 370, 28) for x in range(160, 500, 80)))


@_place
def executive_suite():
    return (tiles("#b8637a"), wall("#f3e2c8", "#8a5a3c", True),
            window(70, 130, 500, 220,
                   at(0, -70, sky("dusk"), at(380, 440, mountain("#8f7bc4"), scale=0.85), skyline("dusk", 70)), 3,
                   GOLD),
            curtains(NAVY), at(320, 444, throne(BROWN), scale=0.8),
            at(320, 464,
               desk(emoji("🌐", -80, -24, 50), emoji("🖋️", 20, -14, 34), emoji("🏆", 84, -26, 54), colour="#a06c48",
                    width=250)),
            at(116, 460, plant(GOLD)), at(524, 460, plant(GOLD)))


@_place
def palace():
    above_clouds = sky("day") + scatter(6, 16, (0, 320, 640, 50), cloud(), cloud(light(SKY, 0.7)), turn=0)
    return (tiles("#fff6e2", "#ecd49c"), wall("#fbe7b2", GOLD, True), red_carpet(),
            (window(x, 150, 116, 196, above_clouds, 2, GOLD, 58) for x in (92, 262, 432)),
            (at(x, 446, pillar()) for x in (235, 405)), curtains(RED, 100), at(320, 456, throne(RED), scale=0.9),
            at(320, 0, chandelier()), _thing("🏺", 140, 416, 76), _thing("🏺", 500, 416, 76),
            scatter(7, 14, AIR, sparkle(9), turn=0))


def _cosmos():
    return sky("night"), glow(210, 300, 130, SKY, 0.7), emoji("🌏", 210, 300, 160), emoji("🪐", 470, 200, 84)


@_place
def orbit():
    return (tiles("#dfe6f5", "#c3cfea"), wall("#eef2fb", "#b4c2e4"),
            window(40, 140, 560, 230, join(_cosmos()), 1, GOLD, 100), at(320, 100, poster("宇宙支社", NAVY, SUN, GOLD)),
            at(400, 460, desk(at(-40, 0, monitor(TEAL)), at(40, 0, monitor(LILAC)), colour=WHITE)),
            at(50, 456, plant(SKY)), _thing("🤖", 590, 416, 76))


@_place
def moon_surface():
    return (_cosmos(), hills("#b9b7cc", 50), ground("#cfcde0"),
            scatter(3, 16, (0, 480, 640, 500), ellipse(0, 0, 36, 11, GREY) + ellipse(0, 3, 30, 7, "#dedcec"), turn=0))


@_place
def new_year():
    gate = soft(mirrored(rect(62, -190, 20, 190, RED)), rect(-104, -156, 208, 16, RED),
                path("M-124-208Q0-190 124-208L116-182Q0-170-116-182Z", RED))
    return (rect(0, 0, 640, 440, linear("#ffb9a8", "#ffe3b8", "#fff6dc")),
            at(400, 250, rays(700, WHITE, 18, opacity=0.3)), circle(400, 240, 76, CORAL), at(360, 440, mountain()),
            at(560, 300, cloud()), at(200, 190, cloud(), scale=0.8), tiles("#efe3d0"), at(130, 452, gate),
            _thing("🎍", 40, 420, 96), _thing("🎍", 590, 420, 96), _thing("🪁", 560, 170, 64))


@_place
def sweet_shop():
    awning = (path(f"M{x} 0h64v150a32 26 0 0 1-64 0Z", (WHITE, CORAL)[x // 64 % 2]) for x in range(0, 640, 64))
    return (tiles("#fff1e6", "#c9957a"), wall("#ffd3df", "#9c6448", True), soft(awning),
            at(320, 216, poster("チョコレート", PAPER, BROWN)), (at(x, 446, shelf(PAPER, 4, "🍫🧁🍩💝🍰")) for x in (74, 566)),
            at(320, 456,
               table(emoji("🎂", 0, -34, 72), emoji("🎁", -88, -22, 48), emoji("🍫", 88, -22, 48), cloth=PINK, width=270)))


@_place
def paper_storm():
    stacks = (at(x, 458, papers(sheets))
              for x, sheets in ((30, 19), (84, 13), (230, 9), (470, 12), (526, 21), (600, 16)))
    return _open_plan("dusk"), stacks, at(320, 96, poster("決算まであと1日", SUN)), scatter(
        9, 9, (0, 140, 640, 200), emoji("📄", size=40))


@_place
def blossom_park():
    return (sky("day"), hills("#ffd0de"), grass(), at(330, 440, tree("#ffcfdd", WHITE), scale=0.75),
            at(90, 460, tree("#ffb7cd", WHITE), scale=1.35), at(560, 460, tree("#ffb7cd", WHITE), scale=1.3),
            soft(path("M170 486H470L540 600H100Z", "#7dbdf5")), garland(100, lantern(PINK), lantern(WHITE), count=8),
            scatter(5, 40, AIR, ellipse(0, 0, 7, 4, "#ffe1ea")))


def _carp(colour):
    return join(soft(path("M0-14Q70-28 140-18L122 0L140 18Q70 26 0 14Z", colour), circle(18, -3, 7, WHITE)),
                circle(18, -3, 3, SOFT_INK),
                line("".join(f"M{x}-14q10 7 0 14q10 7 0 14" for x in (44, 66, 88)), WHITE, 2.5))


@_place
def meadow():
    return (sky("day"), hills("#86d48a", 90), grass(), at(570, 452, tree()), pole("M70 456V140", PAPER, 5),
            soft(circle(70, 136, 10, SUN)),
            (at(76, 176 + 54 * index, _carp(colour), scale=1.1 - index * 0.15, turn=4)
             for index, colour in enumerate((NAVY, CORAL, BLUE))),
            scatter(8, 14, (0, 450, 640, 130), emoji("🌼", size=28), emoji("🌷", size=32), turn=12))


def _road():
    return ground("#a7a9c2"), rect(0, 440, 640, 44, "#e2dfea"), line("M0 484H640", SOFT_INK, 3), (
        path(f"M{x} 510h44l{(x - 276) // 5} 110h-60Z", WHITE, opacity=0.7) for x in range(40, 640, 90))


def _street_lamp(x):
    return at(x, 456, glow(0, -220, 56, "#fff3b0", 0.8), pole("M0 0V-204", NAVY, 5),
              soft(circle(0, -220, 17, "#fffbe0")))


@_place
def street():
    return city("day", 280), _road(), at(
        110, 456, tree(), scale=0.8), at(580, 456, tree(), scale=0.8), _street_lamp(470)


@_place
def night_street():
    return city("night", 280), at(480, 100, moon(30)), _road(), rect(
        0, 440, 640, 696, NAVY, opacity=0.4), _street_lamp(140), _street_lamp(500)


@_place
def rainy_street():
    bush = [at(x, y, merged(circle(0, 0, 30, colour), width=3, colour=SOFT_INK),
               scatter(x, 9, (-20, -18, 40, 36), sparkle(7, light(colour, 0.6))))
            for x, y, colour in ((24, 404, LILAC), (124, 428, PINK), (72, 422, SKY), (556, 426, LILAC),
                                 (610, 414, SKY))]
    return (city("rain", 260), _road(), _street_lamp(470), bush, _thing("🐸", 76, 380, 44),
            (ellipse(x, y, 70, 12, light(SKY, 0.3), opacity=0.7) for x, y in ((150, 540), (480, 590))),
            scatter(2, 90, AIR, line("M0 0l-7 26", WHITE, 2.5, opacity=0.6), turn=0))


def _bamboo():
    wishes = ((30, -290), (72, -262), (-26, -230), (44, -190), (-20, -150))
    return join(pole("M0 0Q0-200 50-340", LEAF, 8),
                scatter(4, 26, (-30, -330, 130, 170), path("M0 0Q20-12 46 0Q20 9 0 0Z", "#4fb377"),
                        path("M0 0Q20-12 46 0Q20 9 0 0Z", "#86d48a")),
                (at(x, y, soft(rect(-8, 0, 16, 42, colour, 2)), turn=x / 8) for (x, y), colour in zip(wishes, BLOCKS)))


@_place
def star_festival():
    milky_way = at(320, 220, ellipse(0, 0, 420, 74, linear((SKY, 0), (light(LILAC), 0.6), (SKY, 0))),
                   scatter(6, 110, (-380, -44, 760, 88), circle(0, 0, 1.8, WHITE), sparkle(5), circle(0, 0, 1.2, SKY)),
                   turn=-18)
    return (sky("night"), milky_way, hills("#39477f"), grass("#3b6f78"), at(50, 466, _bamboo()),
            at(590, 466, _bamboo(), flip=True),
            (at(x, y, glow(0, 0, 40, SUN, 0.6), star(16, SUN)) for x, y in ((230, 160), (420, 290))))


@_place
def beer_garden():
    fence = line("M0 384H640" + "".join(f"M{x} 384V440" for x in range(10, 640, 28)), GREY, 5)
    return (sky("night"),
            (at(x, y, firework(colour, radius))
             for x, y, colour, radius in ((130, 240, PINK, 66), (350, 226, SUN, 54), (520, 250, SKY, 72))),
            skyline("night", 110), fence, planks("#b98a66"),
            garland(104, lantern(CORAL, "祭"), lantern(SUN), lantern(TEAL)),
            (at(x, 462, table(emoji("🍺", -40, -22, 48), emoji("🍢", 34, -20, 44), cloth=PAPER)) for x in (110, 530)))


@_place
def moon_viewing():
    reeds = join(at(0, 0, line("M0 0Q0-90 20-140", "#d9c27e", 3),
                    path("M18-134Q30-186 72-176Q44-164 18-134Z", "#f6e7b4"), turn=turn)
                 for turn in (-26, -10, 4, 20))
    return (sky("night"), at(320, 232, moon(92)), at(200, 290, cloud("#7a72b8")),
            at(450, 190, cloud("#7a72b8"), scale=0.8), skyline("night", 80), planks("#8f7a86"), at(50, 456, reeds),
            at(596, 456, reeds, flip=True), _thing("🐇", 470, 420, 70), _thing("🍡", 160, 420, 66))


@_place
def haunted_hill():
    towers = "M-80 0V-110l20-50l20 50v30h14v-70l26-64l26 64v70h14v-20l20-50l20 50V0Z"
    return (rect(0, 0, 640, 440, linear("#33235e", "#7a449b", "#ff9a6c")), at(420, 220, moon(70)),
            at(170, 410, path(towers, "#33284f"),
               (rect(x, y, 12, 20, SUN, 6) for x, y in ((-66, -90), (-6, -130), (54, -80), (-6, -70)))),
            hills("#473667", 50), tiles("#6c5596", "#5c4784"), bunting(100, (ORANGE, LILAC, LEAF)),
            emoji("🦇", 380, 200, 52), emoji("👻", 560, 290, 64),
            (glow(x, 424, 60, ORANGE, 0.6) + _thing("🎃", x, 424, size) for x, size in ((56, 86), (140, 56), (570, 80))))


@_place
def hot_spring():
    rocks = (ellipse(x, 462 + abs(x - 320) // 22, 36, 20, (GREY, "#a09db8")[x // 52 % 2]) for x in range(8, 660, 52))
    return (sky("day"), at(330, 420, mountain(), scale=0.9), hills("#f2b85c"), ground("#9fe0e0"),
            at(70, 456, tree("#ee6a4c", SUN), scale=1.25), at(580, 456, tree(ORANGE, RED), scale=1.15), soft(rocks),
            (glow(x, 470, 76, WHITE, 0.7) for x in (130, 300, 480)),
            scatter(3, 12, (0, 520, 640, 500), line("M-30 0q15 8 30 0t30 0", WHITE, 3), turn=0),
            scatter(5, 12, AIR, emoji("🍁", size=30)))


@_place
def tavern():
    menu = (at(x, 236, soft(rect(-17, -46, 34, 92, PAPER, 3)),
               (text(0, -26 + 26 * row, letter, 22, BROWN) for row, letter in enumerate(dish)))
            for x, dish in zip(range(170, 500, 50), ("焼き鳥", "えだ豆", "おでん", "冷や奴", "から揚", "お茶漬", "生中")))
    return (tiles("#d5d99a", "#c7cd88"), wall("#f2d9a6", "#9c6448"), menu,
            (at(x, 446, shelf(BROWN, 4, "🍶🍾🏺")) for x in (66, 574)),
            garland(92, lantern(RED, "酒"), lantern(ORANGE, "宴"), count=8, sag=20),
            at(320, 464,
               table(emoji("🍲", 0, -28, 66), emoji("🍻", -90, -24, 54), emoji("🍣", 90, -20, 50), cloth=PAPER,
                     width=290)))


@_place
def train():
    straps = (at(x, 110, line("M0 0V44", PAPER, 7), ring(0, 58, 14, SOFT_INK, 10), ring(0, 58, 14, SUN, 5))
              for x in range(40, 640, 80))
    seats = (rect(x, 350, 104, 70, TEAL, 14) + rect(x, 404, 104, 34, light(TEAL, 0.2), 10) for x in range(8, 640, 104))
    return (ground("#d8cfc0"), wall("#eef0ec"),
            (window(x, 190, 180, 130, at(0, -110, city("day", 90)), 1, GREY, 18) for x in (24, 230, 436)), soft(seats),
            pole("M0 110H640", GREY, 6), straps, at(320, 64, poster("次は 会社前", NAVY, SUN, GREY)))


@_place
def bedroom():
    bed = soft(rect(-100, -96, 16, 96, WOOD, 6), rect(-88, -52, 200, 40, WHITE, 8), rect(-82, -72, 54, 26, PAPER, 12),
               rect(-32, -64, 146, 54, PINK, 14))
    return (planks("#efd3ae"), wall("#ffe6e0", stripes=True), window(230, 150, 190, 160, at(0, -120, city("dusk", 80))),
            at(130, 190, clock(7)), at(130, 456, bed), at(540, 448, shelf(PAPER, 3, "🧸📚🌵🎀")),
            ellipse(320, 540, 200, 44, light(TEAL, 0.55)), bunting(70))


@_place
def cafe():
    return (tiles("#f6e7cf", "#d9b58c"), wall("#cfe5d5", "#a9764f"),
            window(250, 160, 340, 170, _outlook("day", 170), 2, BROWN), at(136, 186, poster("喫茶 定時", "#3f5f57", WHITE)),
            at(120, 446, shelf(WOOD, 3, "☕🥐🍰🫖")), (at(x, 0, lamp(CORAL, 130)) for x in (330, 510)),
            at(500, 462, table(emoji("☕", -36, -18, 42), emoji("🍰", 30, -20, 46), cloth=PAPER)))


@_place
def beach():
    return (sky("day"), glow(470, 120, 110, "#fff6c0"), circle(470, 120, 38, "#fff1a0"), ground("#ffe9b8"),
            path("M0 340H640V450" + "q-40 26-80 0" * 8 + "Z", linear("#3fb4ea", "#8fe6e0")),
            line("M640 450" + "q-40 26-80 0" * 8, WHITE, 7), emoji("⛵", 210, 326, 60), _thing("🌴", 100, 390, 170),
            _thing("⛱️", 530, 440, 130), emoji("🐚", 170, 560, 36), emoji("🦀", 480, 570, 44))


@_place
def snowfield():
    return (sky("night"), hills("#c5d3f2", 80), ground("#eef4ff"), at(100, 460, fir("#3f9c7c"), scale=1.3),
            at(540, 456, fir("#3f9c7c"), scale=1.1), at(100, 192, glow(0, 0, 44, SUN, 0.8), star(18, SUN)),
            garland(70, *(glow(0, 6, 20, c) + circle(0, 6, 6, light(c)) for c in BLOCKS), count=18),
            _thing("⛄", 460, 430, 90), scatter(4, 60, AIR, circle(0, 0, 4, WHITE)))


@_place
def theatre():
    beams = (path(f"M{x} 60L{middle - 110} 520H{middle + 110}Z", linear((colour, 0.7), (colour, 0.15)))
             for x, middle, colour in ((120, 340, PINK), (520, 300, SKY), (320, 320, "#fff3b0")))
    return sky("night"), planks("#c98e56"), beams, ellipse(320, 530, 170, 40, "#fff3b0", opacity=0.5), curtains(RED, 60)


@_place
def rooftop():
    fence = line("M0 356H640M0 400H640" + "".join(f"M{x} 356V440" for x in range(16, 640, 46)), PAPER, 6)
    return (sky("dusk"), glow(400, 320, 150, "#fff3b0"), circle(400, 320, 56, "#fff6cf"), skyline("dusk", 130), fence,
            tiles("#e5c4bc"), at(110, 462, plant()))
