"""SVG as plain strings. Wherever parts are taken, lists and generators of parts will do, and None or False is skipped.

Shapes have no outline of their own: `inked` gives one to all that it holds. Further keywords become attributes.
"""

import math
import random
import zlib
from html import escape
from typing import NamedTuple

from pictures.draw.palette import INK, WHITE

FONT = "RocknRoll One"


class Gradient(NamedTuple):
    """A fill that carries its definition with it."""

    name: str
    definition: str


def join(*parts):
    return "".join([part if isinstance(part, str) else join(*part) for part in parts if part])


def tag(name, *parts, **attributes):
    definitions, written = "", ""
    for key, value in attributes.items():
        if isinstance(value, Gradient):
            definitions, value = definitions + value.definition, f"url(#{value.name})"
        if value is not None:
            written += f' {key.replace("_", "-")}="{round(value, 3) if isinstance(value, float) else value}"'
    return f"{definitions}<{name}{written}>{join(*parts) if parts else ''}</{name}>"


def _name_of(definition):
    return f"d{zlib.crc32(definition.encode()):x}"


def _gradient(kind, colours, **geometry):
    stops = [colour if isinstance(colour, tuple) else (colour, 1) for colour in colours]
    body = join(tag("stop", offset=index / (len(stops) - 1), stop_color=colour, stop_opacity=opacity)
                for index, (colour, opacity) in enumerate(stops))
    name = _name_of(f"{kind}{body}{geometry}")
    return Gradient(name, tag(kind, body, id=name, **geometry))


def linear(*colours, towards=(0, 1)):
    """Evenly spaced colours, from the top down. A colour may be (colour, opacity)."""
    return _gradient("linearGradient", colours, x2=towards[0], y2=towards[1])


def radial(*colours, **geometry):
    return _gradient("radialGradient", colours, **geometry)


def rect(x, y, width, height, fill, corner=None, **more):
    return tag("rect", x=x, y=y, width=width, height=height, rx=corner, fill=fill, **more)


def circle(x, y, radius, fill, **more):
    return tag("circle", cx=x, cy=y, r=radius, fill=fill, **more)


def ellipse(x, y, across, down, fill, **more):
    return tag("ellipse", cx=x, cy=y, rx=across, ry=down, fill=fill, **more)


def ring(x, y, radius, colour, width, **more):
    return circle(x, y, radius, "none", stroke=colour, stroke_width=width, **more)


def path(outline, fill, **more):
    return tag("path", d=outline, fill=fill, **more)


def line(outline, colour=INK, width=4, **more):
    return path(outline, "none", stroke=colour, stroke_width=width, **more)


def tube(outline, colour, width, edge=3.5, ink=INK):
    """A thick line with an outline: a limb, a pole, a handle."""
    return line(outline, ink, width + 2 * edge) + line(outline, colour, width)


def polar(radius, degrees):
    """The point at that distance, clockwise from straight up."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def polygon(points, fill, **more):
    return path("M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points) + "Z", fill, **more)


def star(radius, fill, points=5, waist=0.5, **more):
    corners = (polar(radius * (waist if index % 2 else 1), 180 * index / points) for index in range(2 * points))
    return polygon(corners, fill, **more)


def sparkle(radius, fill=WHITE):
    return at(0, 0, path("M0-10Q1.5-1.5 10 0Q1.5 1.5 0 10Q-1.5 1.5-10 0Q-1.5-1.5 0-10Z", fill), scale=radius / 10)


def heart(radius, fill, **more):
    r = radius
    return path(f"M0 {r * .9:.1f}C{-r * 1.7:.1f} {-r * .15:.1f} {-r * .7:.1f} {-r * 1.35:.1f} 0 {-r * .45:.1f}"
                f"C{r * .7:.1f} {-r * 1.35:.1f} {r * 1.7:.1f} {-r * .15:.1f} 0 {r * .9:.1f}Z", fill, **more)


def rays(radius, fill, count=16, **more):
    step = 360 / count
    wedges = ("M0 0L{:.1f} {:.1f}L{:.1f} {:.1f}Z".format(*polar(radius, step * (index - 0.25)),
                                                         *polar(radius, step * (index + 0.25)))
              for index in range(count))
    return path("".join(wedges), fill, **more)


def glow(x, y, radius, colour=WHITE, opacity=1):
    return circle(x, y, radius, radial((colour, opacity), (colour, opacity * 0.45), (colour, 0)))


def group(*parts, **attributes):
    return tag("g", parts, **attributes)


def inked(*parts, width=4, colour=INK):
    return group(parts, stroke=colour, stroke_width=width)


def merged(*parts, width=4, colour=INK):
    """Overlapping shapes under one common outline: a cloud, a tree's crown."""
    shapes = join(parts)
    return inked(shapes, width=2 * width, colour=colour) + shapes


def at(x, y, *parts, scale=1, turn=0, flip=False, **more):
    """Moves the parts' origin to x, y; `turn` is in degrees, clockwise."""
    across = -scale if flip else scale
    return group(parts, transform=f"translate({x:.1f} {y:.1f})rotate({turn:.1f})scale({across:.3f} {scale:.3f})",
                 **more)


def mirrored(*parts):
    """The parts and their mirror image about x = 0."""
    half = join(parts)
    return half + at(0, 0, half, flip=True)


def clipped(shape, *parts):
    name = _name_of(shape)
    return tag("clipPath", shape, id=name) + group(parts, clip_path=f"url(#{name})")


def _filtered(steps, *parts):
    name = _name_of(steps)
    return tag("filter", steps, id=name, color_interpolation_filters="sRGB") + group(parts, filter=f"url(#{name})")


def _flooded(colour):
    return tag("feFlood", flood_color=colour) + tag("feComposite", in2="SourceAlpha", operator="in", result="ink")


def silhouette(colour, *parts):
    return _filtered(_flooded(colour), parts)


def scatter(seed, count, box, *parts, sizes=(0.6, 1.2), turn=180):
    """Strews the parts, in turn, over the box (left, top, width, height); the same seed strews them alike."""
    dice = random.Random(seed)
    left, top, width, height = box
    return join(at(left + width * (index + dice.random()) / count, top + height * dice.random(),
                   parts[index % len(parts)], scale=dice.uniform(*sizes), turn=dice.uniform(-turn, turn))
                for index in range(count))


def text(x, y, words, size, fill=INK, outline=None, edge=None, anchor="middle"):
    """One line whose middle is at height y. `edge` is the outline's thickness."""
    place = dict(x=x, y=y + size * 0.37, font_family=FONT, font_size=size, text_anchor=anchor)
    thickness = 2 * (edge or size / 7)
    border = outline and tag("text", escape(words), fill=outline, stroke=outline, stroke_width=thickness, **place)
    return join(border, tag("text", escape(words), fill=fill, stroke="none", **place))


def emoji(symbol, x=0, y=0, size=64, turn=0):
    """An emoji by its middle. It is a bitmap, and blurs above some 160 pixels."""
    return at(x, y, tag("image", href=f"emoji:{symbol}", x=-size / 2, y=-size / 2, width=size, height=size), turn=turn)


def sticker(symbol, x=0, y=0, size=64, turn=0, colour=INK, edge=2.5):
    """An emoji with an outline, so that it sits well among drawn things."""
    shifts = {f"shift{index}": polar(edge, 45 * index) for index in range(8)}
    copies = (f'<feOffset in="ink" dx="{dx:.2f}" dy="{dy:.2f}" result="{name}"/>' for name, (dx, dy) in shifts.items())
    layers = (f'<feMergeNode in="{name}"/>' for name in (*shifts, "SourceGraphic"))
    return _filtered(join(_flooded(colour), copies, tag("feMerge", layers)), emoji(symbol, x, y, size, turn))
