"""The title screen, the launch logos and the window's icon."""

from pictures.draw.emblems import lettering
from pictures.draw.palette import BLUE, CORAL, INK, NAVY, ORANGE, RED, SKY, SUN, TEAL, WHITE, dark, light
from pictures.draw.people import BAG, FACE_HEIGHT, heroine
from pictures.draw.scenery import HEIGHT, WIDTH, cloud, sky, skyline, tiles, tree
from pictures.draw.svg import (at, circle, clipped, glow, inked, join, line, linear, mirrored, path, polar, polygon,
                               rays, rect, scatter, sparkle, star, text)
from pictures.render import Picture, centred
from pictures.sets.blocks import stress


def logo():
    burst = (polar((138, 108)[corner % 2], corner * 10) for corner in range(36))
    return join(inked(polygon(((x * 2, y - 6) for x, y in burst), linear(light(CORAL, 0.15), RED)), width=5),
                at(0, -16, lettering("Morvex", 136, "#fff3a0", ORANGE), turn=-4),
                at(0, 92,
                   inked(mirrored(path("M200-12H272L254 12L272 36H200Z", dark(TEAL))),
                         rect(-232, -26, 464, 52, TEAL, 10)),
                   text(0, 0, "ストレス消して、めざせ会長！", 30, WHITE, INK, 4), turn=-4),
                (at(x, y, inked(sparkle(size), width=1.4)) for x, y, size in ((-130, -104, 20), (140, -118, 14))))


def background():
    return join(sky("day", 800), at(320, 560, rays(900, WHITE, 20, opacity=0.2)), glow(320, 600, 380, "#fff6cf", 0.9),
                skyline("day", 330, 800), at(0, 360, tiles("#f6e3c4")), line("M0 800H640", light(NAVY), 4),
                at(40, 816, tree(), scale=0.8), at(604, 816, tree(), scale=0.8),
                scatter(3, 14, (0, 60, WIDTH, 560), sparkle(10), turn=0))


def heroine_in_action():
    return join(at(124, 196, star(104, WHITE, 10, 0.6), star(76, SUN, 10, 0.6)),
                at(316, 586, heroine(3, "swing", "wink", at(0, 0, BAG, turn=140)), scale=1.72),
                at(70, 76, stress(1), turn=-24, scale=1.25), at(196, 50, stress(12), turn=18, scale=0.9))


def service_logo():
    return join(at(0, -30, cloud(linear(SKY, BLUE)), mirrored(circle(16, -8, 4, WHITE)),
                   line("M-8 2Q0 9 8 2", WHITE, 3), scale=2),
                text(0, 66, "くもの上サービス", 46, NAVY), text(0, 116, "ONLINE GAME SERVICE", 20, BLUE))


def maker_logo():
    face = join(mirrored(inked(circle(44, -50, 19, SUN), width=6), line("M34 50L46 68", width=8)),
                inked(circle(0, 0, 62, CORAL), circle(0, 0, 47, WHITE), width=6), line("M0-32V0L12 21", width=7))
    return join(at(0, -60, face), text(0, 66, "定時退社スタジオ", 46), text(0, 116, "TEIJI TAISHA STUDIO", 20, CORAL))


def app_icon():
    tile = rect(-122, -122, 244, 244, SUN, 52)
    return join(clipped(tile, tile, rays(200, WHITE, opacity=0.35),
                        at(0, FACE_HEIGHT * 1.3 + 14, heroine(expression="wink"), scale=1.3)),
                inked(rect(-122, -122, 244, 244, "none", 52), width=8))


def pictures():
    yield centred("Title/Logo", 600, 300, logo())
    yield Picture("Title/Background", WIDTH, HEIGHT, background())
    yield Picture("Title/Heroine", 520, 600, heroine_in_action())
    yield centred("Logos/Service", 480, 320, service_logo())
    yield centred("Logos/Maker", 480, 320, maker_logo())
    yield centred("Logos/AppIcon", 256, 256, app_icon())
