"""The capsule machine of the character gacha, in the layers between which its capsules bounce."""

from pictures.draw.palette import BLOCKS, CORAL, INK, NAVY, SKY, SUN, WHITE, dark, light
from pictures.draw.svg import (at, circle, inked, join, line, linear, mirrored, path, rect, ring, sparkle, star, sticker,
                               text)
from pictures.render import centred

DOME = 200  # The inner radius, which the scene's colliders share.


def ball(colour):
    return join(inked(circle(0, 0, 94, colour), path("M-94 0A94 94 0 0 1 94 0Z", light(colour, 0.8)), width=9),
                line("M-66-32Q-56-60-28-70", WHITE, 10), at(0, 46, star(28, WHITE)), sticker("💼", 4, -42, 54))


def glass():
    return join(ring(0, 0, DOME + 7, INK, 18), ring(0, 0, DOME + 7, WHITE, 8),
                line("M-160-60Q-140-130-70-158", WHITE, 16, opacity=0.8), at(128, -110, sparkle(20)),
                inked(circle(0, -246, 18, SUN), path("M-104-186Q-90-236 0-236T104-186Z", CORAL), width=5))


def stand():
    return join(inked(mirrored(rect(110, 112, 60, 26, NAVY, 8)),
                      path("M-165-100H165L195 100Q197 120 175 120H-175Q-197 120-195 100Z",
                           linear(light(CORAL, 0.1), dark(CORAL, 0.1))),
                      rect(-180, -142, 360, 70, SUN, 24), circle(-85, 10, 66, light(SUN, 0.7)),
                      path("M40 80V10A55 50 0 0 1 150 10V80Z", dark(NAVY, 0.6)), rect(28, 74, 134, 18, SUN, 8), width=5),
                text(0, -107, "人事ガチャ", 40, WHITE, INK, 5))


def handle():
    return join(inked(circle(0, 0, 46, SUN), rect(-56, -15, 112, 30, WHITE, 15), width=5), circle(0, 0, 6, INK))


def pictures():
    for number, colour in enumerate(BLOCKS[:5], 1):
        yield centred(f"Gacha/Ball_{number}", 200, 200, ball(colour))
    yield centred("Gacha/Dome", 420, 420, circle(0, 0, DOME + 6, light(SKY, 0.75)))
    yield centred("Gacha/Glass", 440, 540, glass())
    yield centred("Gacha/Stand", 410, 296, stand())
    yield centred("Gacha/Handle", 124, 124, handle())
