"""Turns drawings into PNG files."""

import base64
import functools
import io
import re
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

from pictures.draw.svg import tag
from pipeline import Job, run

EMOJI_FONT = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"
EMOJI_STRIKE = 109  # The font holds bitmaps of this one size only.
EMOJI_BOX = 136


class Picture:
    """A drawing with its resource path and its size in pixels.

    `view` is the part of the drawing that fills the picture, as (left, top, width, height).
    """

    def __init__(self, path, width, height, *parts, view=None):
        self.path = path
        box = " ".join(str(edge) for edge in view or (0, 0, width, height))
        self.svg = tag("svg", parts, xmlns="http://www.w3.org/2000/svg", width=width, height=height, viewBox=box,
                       stroke_linejoin="round", stroke_linecap="round")

    def job(self):
        return rendered(self.svg, f"{self.path}.png")


def centred(path, width, height, *parts, scale=1):
    """A picture of a drawing whose origin is its middle."""
    across, down = width / scale, height / scale
    return Picture(path, width, height, parts, view=(-across / 2, -down / 2, across, down))


def rendered(svg, output):
    def make(target):
        # rsvg-convert draws colour emoji as black blots, so they go in as bitmaps.
        embedded = re.sub(r'href="emoji:([^"]*)"', lambda match: f'href="{_emoji_uri(match[1])}"', svg)
        target.write_bytes(run("rsvg-convert", stdin=embedded.encode()))

    return Job(output, [svg, Path(__file__)], make)


@functools.cache
def _emoji_uri(symbol):
    image = Image.new("RGBA", (EMOJI_BOX, EMOJI_BOX), (255, 255, 255, 0))
    ImageDraw.Draw(image).text((0, 4), symbol, font=ImageFont.truetype(EMOJI_FONT, EMOJI_STRIKE), embedded_color=True)
    if not image.getchannel("A").getbbox():
        raise RuntimeError(f"the emoji font has no {symbol}")
    png = io.BytesIO()
    image.save(png, "PNG", compress_level=1)
    return "data:image/png;base64," + base64.b64encode(png.getvalue()).decode()
