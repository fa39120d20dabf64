"""The opening comic, the faces in its captions and the ending's stage.

Pages are read from the right. Their panels lie where the camera of src/story/opening_script.cpp looks, and the caption
hides what is more than some 330 screen pixels below that point.
"""

from pictures.draw.emblems import lettering
from pictures.draw.manga import balloon, focus_lines, gloom, noise, note, panel, setting, sunburst, wash
from pictures.draw.palette import (BLUE, BROWN, CORAL, GOLD, GREY, INK, LILAC, NAVY, ORANGE, PAPER, PINK, RED, SKY, SUN, TEAL, WHITE,
                                   dark, light)
from pictures.draw.people import BAG, FACE_HEIGHT, heroine, person
from pictures.draw.scenery import (HEIGHT, WIDTH, city, cloud, curtains, desk, firework, monitor, papers, poster, sky, skyline, soft,
                                   throne, tree)
from pictures.draw.svg import (at, circle, clipped, ellipse, emoji, glow, inked, join, line, linear, mirrored, path, rect, ring, scatter,
                               sparkle, star, text, tube)
from pictures.render import Picture
from pictures.sets.blocks import STRESSES, ball, colour_of, halo, word

COMMUTE, PHONE, LECTURE, GRIT, MEMO = range(1, 6)
CLOSE_UP = 3  # Picture pixels to a page pixel on the pages that the camera goes close to.
HOLE = (20, 372, 600, 540)  # The panel of page 5 that the overlays cover.
NIGHT = "#332f55"
SHEET = soft(rect(-9, -12, 18, 24, WHITE, 1)) + line("M-4-5h8M-4 0h8M-4 5h5", GREY, 1.5)
TWINKLE = inked(sparkle(10, light(SUN)), width=1)


# The cast. Figures are placed by the middle of the face.

def _by_face(x, y, scale, figure, **more):
    return at(x, y, at(0, FACE_HEIGHT, figure), scale=scale, **more)


def her(x, y, scale, pose, expression, holding=None, outfit=1, **more):
    return _by_face(x, y, scale, heroine(outfit, pose, expression, holding), **more)


def other(name, x, y, scale, pose, expression, holding=None, **more):
    return _by_face(x, y, scale, person(name, pose, expression, holding), **more)


def bag(turn):
    return at(0, 0, BAG, turn=turn)


def imp(x, y, scale, kind, mood="grin", turn=0):
    """A block that shows its face, and wears its icon as a hat."""
    eye = {"grin": inked(ellipse(14, -14, 9, 10, WHITE), width=2.5) + circle(12, -12, 4.5, INK),
           "sly": inked(path("M4-14L25-22Q26-4 14-5Q6-5 4-14Z", WHITE), width=2.5) + circle(14, -12, 3.6, INK),
           "glad": line("M7-11Q14-22 21-11", width=3.5), "scared": line("M22-21L8-14L22-8", width=3.5)}[mood]
    mouth = ellipse(0, 2, 6, 6, RED) if mood == "scared" else path("M-10-2Q0 14 10-2Z", RED)
    symbol, words = STRESSES[kind - 1]
    return at(x, y, mirrored(tube("M40 6Q54 2 56-12", colour_of(kind), 5, 2.5)),
              ball(colour_of(kind), mirrored(eye, ellipse(28, -1, 6, 3.5, CORAL, opacity=0.6)), inked(mouth, width=2.5)),
              at(0, 5, word(words)), emoji(symbol, 14, -50, 34, 14), scale=scale, turn=turn)


def block(kind):
    """As in the field, but for the icon's outline: a heap of those is very slow to render on a large page."""
    symbol, words = STRESSES[kind - 1]
    return ball(colour_of(kind), emoji(symbol, 0, -11, 49)) + word(words)


def heap(x, y, rows, scale):
    """Blocks piled downwards from x, y; `rows` counts those of each row."""
    return at(x, y, (at((column - (count - 1) / 2) * 84 + (row * 5 + column * 3) % 7, row * 72, block((row * 3 + column * column) % 5 + 1),
                        turn=(row * 47 + column * 29) % 70 - 35) for row, count in enumerate(rows) for column in range(count)), scale=scale)


def pudding(x, y, scale):
    return at(x, y, inked(ellipse(0, 30, 56, 12, WHITE), path("M-28-26H28L40 26Q0 38-40 26Z", linear("#fff0a8", "#ffd866")),
                          path("M-28-26Q0-36 28-26L32-10Q24-2 17-11Q8 2-2-10Q-12 0-19-11Q-26-4-32-10Z", "#a85a2a"),
                          circle(0, -38, 9, RED), width=3), line("M-26 2L-29 18M-3-42l2-1", WHITE, 3),
              at(8, 13, inked(rect(-25, -9, 50, 18, WHITE, 2), width=1.5), text(0, 0, "わたしの", 11, RED), turn=-5), scale=scale)


def flames(y, width):
    tongue = "M-30 60Q-40-10-14-44Q-14-20-4-18Q-8-60 14-92Q12-50 28-34Q42 0 30 60Z"
    return join(at(x, y + x * 7 % 30, path(tongue, linear(RED, ORANGE)), at(0, 30, path(tongue, SUN), scale=0.6), scale=1.3)
                for x in range(0, width + 40, 48))


def fridge(x, y, scale):
    return at(x, y, glow(0, 0, 130, "#fff3b0"), inked(rect(-48, -80, 96, 160, linear("#ffe680", GOLD), 10), rect(-36, -52, 72, 118, light(SKY, 0.6), 4)),
              text(0, -66, "会長専用", 17), (pudding(across, down, 0.28) for across in (-17, 17) for down in (-28, 10, 48)), scale=scale)


def page(number, heading, *panels):
    return join(rect(0, 0, WIDTH, HEIGHT, PAPER), heading and [inked(rect(150, 84, 340, 46, NAVY, 23), width=3), text(320, 107, heading, 24, WHITE)],
                panels, text(320, 1114, f"― {number} ―", 16, GREY))


def first_day():
    tower = join(soft(rect(-56, -170, 112, 170, "#f4f1e8", 3), rect(-18, -32, 36, 32, SKY)),
                 (rect(x, y, 18, 16, SKY, 2) for x in range(-45, 40, 24) for y in range(-132, -40, 24)), at(0, -160, poster("とある商事"), scale=0.66))
    petal = ellipse(0, 0, 4, 2.4, PINK)
    return page(
        1, None,
        at(320, 96, lettering("プリンとわたしと", 40, WHITE, SKY), turn=-2), at(186, 176, lettering("ストレスと", 58, "#fff3a0", ORANGE), turn=-4),
        panel(376, 150, 228, 290, at(-120, 0, sky("day", 260), skyline("day", 110, 250)), rect(0, 250, 228, 40, "#e2dfea"),
              at(114, 254, tower), (at(x, 268, tree("#ffcfdd", WHITE), scale=0.5) for x in (14, 216)),
              her(78, 222, 0.22, "run", "joy", bag(20)), scatter(1, 26, (0, 20, 228, 250), petal), note(114, 32, "春、とある会社。", 14)),
        panel(36, 236, 324, 214, sunburst(130, 100, light(PINK, 0.2)), scatter(2, 12, (0, 10, 324, 190), TWINKLE, petal, turn=20),
              her(128, 112, 0.82, "fist", "starry"), balloon(256, 96, "今日から/アルバイト！", (204, 120), size=17), noise(62, 186, "キラーン", 22)),
        panel(346, 460, 280, 172, setting("office", 280, 150), other("boss", 166, 84, 0.56, "shrug", "joy"), her(50, 112, 0.46, "clasp", "starry"),
              balloon(244, 76, "アットホームな/職場だよ", (208, 88)), balloon(104, 42, "わあ！", (84, 74), size=12)),
        panel(14, 460, 322, 172, setting("night_office", 322, 160, 0.25), line("M0 16Q160 40 322 14", INK, 1.5),
              (emoji(symbol, x, 42, 30) for symbol, x in (("👕", 252), ("🧦", 284), ("👚", 308))),
              at(280, 176, desk(at(-20, 0, monitor()), emoji("🍜", 40, -18, 40)), scale=0.6), other("colleague", 140, 84, 0.52, "stand", "tired"),
              at(140, 150, inked(rect(-44, -36, 88, 80, ORANGE, 24), width=2.2), line("M-40-14H40M-42 6H42", dark(ORANGE), 1.5), text(0, -3, "寝袋", 13, WHITE, INK)),
              her(40, 122, 0.42, "panic", "surprised"), balloon(216, 70, "三日/住んでるの", (180, 86)), balloon(72, 44, "そっち/！？", None, "shout", 11)),
        panel(334, 642, 292, 168, wash(light(SUN, 0.6), light(SUN, 0.2)), scatter(3, 10, (0, 10, 292, 150), sparkle(8), turn=0),
              other("boss", 186, 78, 0.56, "point", "wink", at(0, -16, SHEET, scale=1.5)), her(60, 100, 0.5, "hips", "proud"),
              balloon(258, 76, "書類を/ちょっとね", (228, 86)), noise(126, 42, "ぺらっ", 15, WHITE)),
        panel(14, 642, 310, 168, wash(LILAC, light(SKY, 0.5)), gloom(310),
              (at(x, 172, papers(sheets), scale=0.7) for x, sheets in ((292, 10), (258, 14), (224, 18), (88, 15), (190, 21), (122, 20), (156, 23))),
              at(236, 44, cloud(), scale=0.42), at(96, 44, cloud(), scale=0.3), her(40, 122, 0.34, "panic", "surprised"),
              balloon(36, 46, "山が/見えます", size=11), noise(160, 98, "ドーン", 38, CORAL), note(170, 148, "※午前の分", 11)),
        panel(334, 820, 292, 262, sunburst(120, 120, ORANGE), scatter(4, 12, (0, 10, 292, 230), SHEET),
              her(116, 124, 0.74, "fist", "determined"), balloon(238, 100, "元気だけが/取り柄だもん！", (186, 130), size=15), noise(60, 226, "ふんすっ", 22, WHITE)),
        panel(14, 820, 310, 262, setting("night_office", 310, 170, 0.05), her(252, 132, 0.36, "run", "joy", at(0, 0, papers(5)), flip=True),
              line("M96 20V86M116 6V76M136 24V86", WHITE, 2.5), ellipse(116, 216, 46, 8, INK, opacity=0.3), imp(116, 168, 1.05, COMMUTE, "sly", -8),
              noise(186, 56, "ぽとっ", 26, SKY, 8), balloon(36, 96, "みーつけた", (66, 140), size=15, fill=NIGHT, colour=WHITE)))


def second_day():
    crowd = (("mentor", 30, 116, "asleep"), ("secretary", 232, 112, "tired"), ("junior", 60, 176, "ouch"), ("rival", 204, 184, "angry"))
    phones = ((36, 124, -20), (52, 204, 12), (222, 208, -12), (280, 196, 18), (196, 40, 16))
    sermon = ("手短に/言うとだね", "私の若い/ころはだね", "そもそも/だね", "つまり/だね", "話を/戻すとだね")
    return page(
        2, "二日目の朝",
        panel(362, 150, 264, 252, setting("train", 400, 250), her(130, 122, 0.56, "panic", "ouch", turn=9),
              (other(name, x, y, 0.54, "stand", face, turn=(130 - x) / 10) for name, x, y, face in crowd),
              noise(132, 222, "ぎゅうう", 30, CORAL), note(180, 20, "乗車率二百％"), balloon(76, 50, "浮いて/ます…", (96, 84), size=12)),
        panel(40, 150, 312, 252, wash(light(SKY, 0.6), SKY), focus_lines(130, 130, 80, BLUE), her(134, 128, 0.66, "cheer", "worried", emoji("📞", 0, -10, 60)),
              (emoji("☎️", x, y, 52, turn) for x, y, turn in phones), noise(76, 34, "プルルル", 26), noise(138, 228, "ジリリリ", 22, CORAL, 5),
              balloon(262, 96, "お世話が/お電話に/なります！", None, "shout", 14)),
        panel(14, 412, 612, 160, rect(0, 0, 612, 160, linear(NIGHT, LILAC, light(SUN, 0.4), towards=(1, 0))), gloom(240, WHITE),
              other("boss", 536, 84, 0.62, "point", "relaxed"),
              (balloon(440 - 58 * index, 56, words, (490, 80) if index == 0 else None) for index, words in enumerate(sermon)),
              (noise(x, 132, "くど", x / 28 + 11, SUN, turn) for x, turn in ((420, -8), (350, 8), (284, -8), (222, 8))),
              her(130, 118, 0.46, "slump", "asleep"), emoji("🕸️", 78, 136, 40), note(48, 84, "三時間後")),
        panel(326, 582, 300, 208, wash(dark(RED, 0.4), RED), flames(150, 300), other("boss", 166, 100, 0.66, "fist", "angry"), her(44, 158, 0.38, "wave", "worried"),
              balloon(256, 84, "根性で/おぎなう！", None, "shout", 15), balloon(48, 62, "時給に/入りますか", (46, 118), size=12), noise(170, 186, "メラメラ", 22)),
        panel(14, 582, 302, 208, setting("team_room", 302, 170), focus_lines(84, 120, 60), other("junior", 200, 116, 0.54, "hold", "wink", emoji("✉️", 0, -10, 56)),
              her(80, 124, 0.58, "panic", "surprised"), balloon(264, 80, "締め切り/きのうです", (240, 104)), noise(92, 30, "ガーン", 32, SKY)),
        panel(366, 800, 260, 280, setting("night_street", 420, 220, 0.05), her(116, 162, 0.56, "slump", "tired"),
              imp(168, 196, 0.44, PHONE, "glad", 20), imp(104, 96, 0.52, COMMUTE, "glad", -12), imp(116, 52, 0.42, LECTURE, "grin", 10),
              balloon(218, 84, "肩が/重いなあ…", (170, 136), "think"), balloon(34, 80, "おじゃまー", (72, 88), fill=NIGHT, colour=WHITE), noise(56, 236, "ずしっ", 26, LILAC)),
        panel(14, 800, 342, 280, wash(NIGHT, "#7a5fb0"), focus_lines(130, 140, 90, WHITE, 0.3),
              (imp(x, y, 0.36, kind, "sly") for kind, (x, y) in enumerate(((120, 34), (166, 28), (296, 40), (316, 110), (300, 200)), 1)),
              imp(126, 104, 0.55, GRIT, "glad", -14), imp(236, 226, 0.6, PHONE, "glad", 14), imp(160, 206, 0.95, COMMUTE), her(54, 190, 0.5, "panic", "surprised"),
              balloon(216, 96, "あなたの/ストレス/でーす", (186, 164), size=14), balloon(52, 72, "だれ！？", None, "shout", 14)))


def buried():
    falling = ((70, 150, 0.8), (196, 236, 1), (330, 120, 0.7), (450, 226, 0.95), (548, 340, 0.75), (66, 330, 0.7))
    return page(3, None, panel(
        20, 20, 600, 1070, setting("office", 900, 620, 0), rect(0, 0, 600, 700, linear((NIGHT, 0.95), (NIGHT, 0.3))), focus_lines(300, 450, 190, WHITE, 0.35),
        (line(f"M{x - 16} {y - 110}v50M{x + 14} {y - 130}v66", WHITE, 4, opacity=0.7) + imp(x, y, scale, index % 5 + 1, ("glad", "grin")[index % 2], x % 50 - 25)
         for index, (x, y, scale) in enumerate(falling)),
        her(300, 440, 1.12, "cheer", "cry", turn=-5), heap(298, 548, (3, 4, 5, 8, 9, 8, 9, 8), 1),
        other("boss", 536, 730, 0.66, "hold", "calm", emoji("🍵", 0, -14, 60)), heap(520, 850, (3, 4), 1),
        noise(230, 56, "ドドドドド", 72, CORAL, -4), noise(170, 790, "ドサーッ", 70, SUN, 8),
        balloon(96, 510, "呼びすぎー！", (180, 470), "shout", 28), balloon(520, 530, "埋まるなら/休憩時間にね", (530, 650), size=24)))


def counterattack():
    chain = ((42, 150), (116, 132), (188, 160))
    burst = ((50, 120, PHONE), (112, 66, PHONE), (190, 62, PHONE), (254, 116, PHONE))
    return page(
        4, "ストレスの底で",
        panel(412, 150, 214, 270, wash(NIGHT, INK), heap(107, 10, (4, 5, 4, 5, 4, 5, 4), 0.62), rect(0, 0, 214, 270, INK, opacity=0.62), glow(96, 160, 100, SKY, 0.5),
              her(92, 170, 0.6, "clasp", "cry"), heap(100, 250, (5,), 0.62), balloon(160, 76, "せめて/プリン…", (136, 130), "think", 15),
              glow(62, 58, 60, "#fff3b0"), pudding(62, 60, 0.75)),
        panel(228, 150, 174, 270, sunburst(87, 150, light(PINK, 0.2)), scatter(5, 12, (0, 50, 174, 200), TWINKLE, turn=0), pudding(87, 156, 1.3),
              note(87, 36, "心の支え", 15), noise(87, 236, "ぷるるん", 24)),
        panel(14, 150, 204, 270, wash(light(SUN, 0.7), light(SUN, 0.3)), imp(84, 112, 1, COMMUTE, "glad", -6), emoji("🥄", 24, 90, 36, 25),
              inked(ellipse(84, 168, 40, 8, WHITE), width=2), ellipse(88, 167, 12, 3, BROWN), noise(66, 32, "げぷっ", 22, PINK),
              balloon(170, 82, "食べました", (134, 106), size=15), rect(0, 186, 204, 84, NIGHT),
              clipped(rect(0, 186, 204, 84, WHITE), her(68, 222, 0.9, "stand", "surprised"), at(0, 186, gloom(204))), line("M0 186H204", width=3),
              noise(166, 228, "は？", 26, WHITE, 0)),
        panel(330, 430, 296, 230, wash(INK, dark(RED, 0.2)), flames(150, 296), her(136, 116, 0.74, "windup", "angry", bag(-20)),
              imp(34, 196, 0.5, LECTURE, "scared", -24), imp(262, 200, 0.5, MEMO, "scared", 24), noise(236, 44, "ブチッ", 32, WHITE),
              balloon(42, 82, "プリンは/だめでしょ！", None, "shout", 14)),
        panel(14, 430, 306, 230, sunburst(110, 96, SKY), focus_lines(110, 96, 70, WHITE, 0.9), at(120, 96, inked(star(54, SUN, 10, 0.55), width=2), star(32, WHITE, 10, 0.55)),
              her(212, 112, 0.64, "swing", "shout", bag(125)), imp(52, 52, 0.66, COMMUTE, "scared", -40), at(18, 16, TWINKLE),
              other("colleague", 34, 190, 0.34, "panic", "surprised"), noise(166, 196, "どっせーい！", 32, CORAL), noise(170, 26, "パコーン", 24, WHITE, 4)),
        panel(14, 670, 296, 212, wash(light(TEAL, 0.7), light(TEAL, 0.3)), her(240, 86, 0.54, "point", "wink"),
              tube("M42 150L116 132L188 160", WHITE, 14, 1.5),
              (at(x, y, halo("#fff36b"), scale=0.6) + imp(x, y, 0.6, PHONE, "scared") for x, y in chain),
              emoji("👆", 214, 190, 36, -30),
              balloon(146, 46, "同じ顔を/つないで", (196, 70), size=12), noise(58, 56, "つーっ", 26, WHITE)),
        panel(320, 670, 306, 420, sunburst(153, 200, SUN), focus_lines(153, 220, 120, CORAL), tube("M50 120L112 66L190 62L254 116", WHITE, 10, 2),
              (at(x, y, inked(star(48, WHITE, 9, 0.62), width=2)) + imp(x, y, 0.58, kind, "scared", (x - 150) / 4) for x, y, kind in burst),
              scatter(6, 14, (0, 130, 306, 220), TWINKLE, inked(star(8, CORAL), width=1)), her(153, 216, 0.78, "jump", "joy", bag(150)),
              other("boss", 272, 330, 0.36, "panic", "cry"), balloon(38, 250, "お先に/失礼します", (44, 170), fill=NIGHT, colour=WHITE),
              noise(146, 380, "パパパーン！", 42, CORAL)),
        panel(14, 892, 196, 198, wash(light(SKY, 0.5), light(PINK, 0.4), height=198), scatter(7, 12, (0, 0, 196, 190), TWINKLE, turn=0),
              her(76, 108, 0.72, "clasp", "starry"), balloon(166, 72, "向いてるかも", (136, 108), size=14), noise(46, 26, "つやーん", 20, PINK)),
        panel(220, 892, 90, 198, at(-200, 0, sky("day", 198)), at(56, 44, TWINKLE, scale=1.6), line("M6 190Q14 100 46 58", WHITE, 3, stroke_dasharray="2 7"),
              noise(46, 130, "キラッ", 18, WHITE)))


def ambition():
    return page(
        5, None,
        panel(326, 90, 294, 270, setting("office", 420, 240, 0.1), scatter(8, 10, (0, 0, 294, 250), TWINKLE, turn=0),
              other("colleague", 96, 140, 0.7, "jump", "joy"), balloon(228, 122, "家に/帰れる！", (170, 140), size=25)),
        panel(20, 90, 294, 270, sunburst(100, 140, light(LILAC, 0.2)), other("boss", 98, 146, 0.86, "think", "proud"),
              balloon(232, 124, "出世する気は/ないかね", (172, 160), size=23)),
        text(320, 52, "そして、青空がもどった", 30, NAVY),
        panel(*HOLE, sky("day", 540), focus_lines(300, 300, 200, WHITE, 0.8), skyline("day", 220, 540), glow(280, 280, 240, "#fff6cf"),
              imp(66, 84, 0.9, COMMUTE, "scared", -30), imp(196, 60, 0.6, LECTURE, "scared", 20), imp(66, 400, 0.66, PHONE, "scared", -50),
              her(290, 230, 1.42, "swing", "wink", bag(140)), balloon(508, 170, "かかって/きなさい！", None, "shout", 30),
              at(300, 474, lettering("本日も、出勤！", 66, "#fff3a0", ORANGE), turn=-4)),
        panel(20, 924, 600, 166, at(0, -200, city("dusk", 190), scale=0.94)))


def overlays():
    offer = (setting("office", 700, 440, 0.35), fridge(300, 140, 1.3), other("boss", 470, 350, 1.05, "point", "wink"), her(140, 366, 1.05, "clasp", "starry"),
             balloon(510, 122, "会長室には/専用の/冷蔵庫が", (490, 250), size=25), balloon(92, 128, "私だけの/プリン…！", (116, 250), "think", 25), noise(304, 470, "ごくり", 40, PINK))
    dream = (sunburst(290, 260, SUN), scatter(9, 22, (0, 0, 600, 520), TWINKLE, sizes=(1, 2), turn=0), at(290, 520, throne(RED), scale=2.7),
             her(290, 236, 1.3, "hold", "proud", pudding(0, -30, 0.7), 15), (pudding(x, y, 0.9) for x, y in ((56, 490), (156, 490), (106, 424))),
             balloon(506, 160, "会長に/なります！", None, "shout", 30), note(104, 40, "※イメージです", 22),
             other("boss", 530, 470, 0.6, "stand", "worried"), note(470, 366, "あと十四回昇進", 20))
    threat = (wash(INK, "#7a3f7a", height=540), focus_lines(300, 240, 170, LILAC), imp(100, 230, 1.6, 12, "sly", -14), imp(500, 230, 1.6, 22, "sly", 14),
              imp(300, 200, 2.2, 24, "sly"), skyline("night", 150, 540), her(300, 440, 0.46, "hips", "determined"), imp(440, 470, 0.8, COMMUTE, "grin", 10),
              noise(130, 56, "ゴゴゴゴ", 52, LILAC), noise(120, 440, "ゴゴゴ", 52, LILAC, 8), balloon(540, 420, "上で/待ってるよ", (478, 456), size=22))
    return offer, dream, threat


def finale():
    """The figures stand at y 560; the roll runs over the dark below."""
    return join(sky("night", 560), (at(x, y, firework(colour)) for x, y, colour in ((130, 220, PINK), (520, 190, SUN), (470, 330, SKY))), skyline("night", 170, 540),
                rect(0, 540, WIDTH, HEIGHT - 540, linear(NIGHT, INK)), glow(320, 360, 260, "#fff3b0", 0.55),
                inked(rect(-10, 530, 660, 66, "#e6c596"), rect(-10, 596, 660, 20, dark(RED, 0.2))), ellipse(320, 562, 190, 24, WHITE, opacity=0.5),
                (circle(x, 606, 5, SUN) for x in range(20, WIDTH, 40)), at(-64, 0, curtains(RED, 60), scale=1.2), pudding(540, 548, 0.6),
                imp(96, 544, 0.62, COMMUTE, "glad", -8))


def speaker(name, figure):
    disc = circle(0, -8, 76, WHITE)
    return Picture(f"Inline/{name}", 64, 64, clipped(disc, disc, _by_face(0, 0, 1, figure)), ring(0, -8, 76, INK, 6), view=(-80, -88, 160, 160))


def pictures():
    pages = ((first_day, CLOSE_UP), (second_day, CLOSE_UP), (buried, 1), (counterattack, CLOSE_UP), (ambition, 1))
    for number, (draw, scale) in enumerate(pages, 1):
        yield Picture(f"Story/Page_{number}", WIDTH * scale, HEIGHT * scale, draw(), view=(0, 0, WIDTH, HEIGHT))
    left, top, width, height = HOLE
    for number, parts in enumerate(overlays(), 1):
        yield Picture(f"Story/Overlay_{number}", width + 8, height + 8, panel(*HOLE, parts), view=(left - 4, top - 4, width + 8, height + 8))
    yield Picture("Story/Finale", WIDTH, HEIGHT, finale())
    yield speaker("heroine", heroine(1))
    for name in ("boss", "colleague", "junior"):
        yield speaker(name, person(name))
    yield Picture("Inline/imp", 64, 64, imp(0, 0, 1, COMMUTE), view=(-54, -60, 108, 108))
