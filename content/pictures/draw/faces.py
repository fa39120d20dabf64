"""Hair styles and expressions. A head's origin is 10 above its chin; the face is about 116 wide."""

from pictures.draw.palette import CORAL, INK, RED, SKIN, SKY, SUN, WHITE, dark, light, mix
from pictures.draw.svg import (at, circle, clipped, ellipse, heart, inked, join, line, linear, mirrored, path,
                               sparkle, tube)

FACE = "M-56-58Q0-112 56-58C61-14 36 10 0 10C-36 10-61-14-56-58Z"

_BOB = "M-69-50C-76-140 76-140 69-50C78-18 78 8 60 19Q48 25 36 17H-36Q-48 25-60 19C-78 8-78-18-69-50Z"
_LONG = ("M-69-50C-76-140 76-140 69-50C72-10 90 18 78 48Q72 66 54 70Q58 62 54 56Q44 68 26 62H-26Q-44 68-54 56"
         "Q-58 62-54 70Q-72 66-78 48C-90 18-72-10-69-50Z")
_TIED = "M-68-50C-74-140 74-140 68-50Q68-16 48-4H-48Q-68-16-68-50Z"
_CROPPED = "M-58-30Q-68-46-66-66C-62-132 62-132 66-66Q68-46 58-30Z"
_TAIL = "M44-96C78-122 104-88 96-48C92-22 100-8 106 0C78 8 60-14 62-48Z"
_BUN = "M-26-108C-44-156 44-156 26-108Z"

# A fringe is its lower edge, from the left temple to the right one.
_BANGS = ("M-62-34Q-61-8-48 3Q-53-28-46-58Q-38-64-33-78Q-30-64-19-58Q-8-68-5-84Q2-64 18-58Q24-68 26-80Q33-64 46-58"
          "Q53-28 48 3Q61-8 62-34")
_SWEPT = "M-62-34Q-61-8-48 3Q-53-26-47-52Q-22-56-8-72Q-12-62-16-58Q14-64 26-88Q32-66 47-54Q53-26 48 3Q61-8 62-34"
_PARTED = "M-59-34L-50-42L-47-66Q-34-70-26-86Q-2-62 30-64L24-72Q36-64 47-64L50-42L59-34"
_SPIKY = "M-59-34L-50-42L-46-68L-34-60L-27-78L-12-60L-2-80L12-61L24-78L35-61L46-68L50-42L59-34"

# style: (what hangs behind the body, the fringe)
HAIR = {
    "bob": ((_BOB,), _BANGS),
    "long": ((_LONG,), _SWEPT),
    "ponytail": ((_TAIL, _TIED), _BANGS),
    "twintails": ((_TAIL, "M-44-96C-78-122-104-88-96-48C-92-22-100-8-106 0C-78 8-60-14-62-48Z", _TIED), _BANGS),
    "bun": ((_BUN, _TIED), _SWEPT),
    "parted": ((_CROPPED,), _PARTED),
    "spiky": ((_CROPPED,), _SPIKY),
    "bald": ((), None),
}


def back_hair(style, colour):
    shapes, _ = HAIR[style]
    fill = linear(colour, colour, dark(colour, 0.22))
    return join(inked(path(shape, fill) for shape in shapes),
                style in ("bob", "long") and ellipse(0, 0, 50, 16, dark(colour, 0.45)))


def head(style, colour, expression, lashes=True):
    _, fringe = HAIR[style]
    eyes, brow, mouth, mark = EXPRESSIONS[expression]
    return join(
        _framed_face(fringe, colour) if fringe else _bald_face(colour),
        mirrored(ellipse(37, -13, 9.5, 5.5, "#ff9d9d", opacity=0.75)),
        (at(24 * side, -31, _eye(kind, side, lashes)) for side, kind in zip((-1, 1), eyes)),
        mirrored(at(25, -54, line("M-7 1Q0-3 7 1", dark(colour, 0.5), 2.6), turn=brow + 4)),
        at(0, -10, MOUTHS[mouth]), MARKS.get(mark))


def _framed_face(fringe, colour):
    hair = fringe + "C70-134-70-134-61-34Z"
    return join(
        inked(path(FACE, SKIN)),
        clipped(path(FACE, INK), at(0, 6, path(hair, mix(SKIN, CORAL, 0.22)))),
        path(hair, linear(colour, colour, colour, dark(colour, 0.14))), line(fringe, width=3.5),
        line("M-44-88Q-34-99-20-102M-8-104H2M14-103Q26-101 34-95", light(colour, 0.32), 6))


def _bald_face(colour):
    return join(inked(mirrored(ellipse(58, -54, 13, 22, colour), circle(58, -28, 9, SKIN)),
                      path("M-56-58C-56-126 56-126 56-58C61-14 36 10 0 10C-36 10-61-14-56-58Z", SKIN)),
                line("M-40-88Q0-112 44-84M-46-78Q0-102 48-74", dark(colour, 0.3), 3),
                ellipse(-22, -74, 9, 4, WHITE, opacity=0.8))


def _eye(kind, side, lashes):
    if kind in SHUT_EYES:
        return at(0, 0, line(SHUT_EYES[kind], width=4.5), flip=side < 0)
    if kind == "round":
        return inked(circle(0, 0, 12, WHITE), width=3.5) + circle(0, 0, 4, INK)
    if kind == "heart":
        return inked(heart(13, "#ff5c8a"), width=2.5) + circle(-5, -4, 2.5, WHITE)
    ball = join(ellipse(0, 0, 10.5, 13.5, linear(INK, "#4a2f3c", "#c27a48"), stroke=INK, stroke_width=2),
                ellipse(0, -1, 5, 7, INK),
                sparkle(11, "#fff3a8") if kind == "starry" else circle(-3.5, -5, 4.3, WHITE) + circle(4, 6, 2, WHITE))
    if not lashes and kind == "open":
        return at(0, 0, ball, scale=0.8)
    lid = LIDS.get(kind, LIDS["open"])
    return at(0, 0, clipped(path(lid + "V20H-16Z", INK), at(0, 0, ball, flip=side < 0)), line(lid, width=4.2),
              flip=side < 0)


# Drawn for the eye on the right; the other is its mirror image.
LIDS = {"open": "M-11-6C-9-17 8-17 12-6L15-6", "fierce": "M-12-3L14-12", "half": "M-12-4Q0-6 14-4"}
SHUT_EYES = {"happy": "M-11 4Q0-12 11 4", "shut": "M-11 0Q0 10 11 0", "tight": "M10-9L-9 0L10 8"}

_TONGUE = "#ff8f9c"
MOUTHS = {
    "smile": line("M-8-1Q0 7 8-1", width=3),
    "open": inked(path("M-9-3Q0-1 9-3Q8 11 0 11Q-8 11-9-3Z", "#c93b55"), width=3) + ellipse(0, 7, 4.5, 2.6, _TONGUE),
    "laugh": inked(path("M-13-5Q0-2 13-5Q12 14 0 14Q-12 14-13-5Z", "#c93b55"),
                   width=3) + ellipse(0, 8.5, 6.5, 4, _TONGUE),
    "shout": inked(path("M-12 11Q-12-6 0-6Q12-6 12 11Q0 14-12 11Z", "#c93b55"), width=3) + ellipse(0, 8, 7, 3, _TONGUE),
    "o": inked(ellipse(0, 4, 5.5, 7, "#c93b55"), width=3),
    "frown": line("M-7 5Q0-2 7 5", width=3),
    "wavy": line("M-11 4Q-7-2-4 3T4 3T11 2", width=3),
    "smirk": line("M-9 0Q-4 6 0 1Q4 6 9 0", width=3),
}

_DROP = inked(path("M0-13Q11 3 7 8Q0 15-7 8Q-11 3 0-13Z", light(SKY)), width=2.5)
MARKS = {
    "sweat": at(56, -66, _DROP, turn=-15),
    "tears": mirrored(tube("M27-24Q31-12 28 0", light(SKY, 0.2), 7, edge=1, ink=WHITE)),
    "vein": at(44, -86, (at(0, 0, tube("M4-13Q4-4 13-4", RED, 4, 2, WHITE), turn=turn) for turn in range(15, 360, 90))),
    "shine": at(70, -74, inked(sparkle(13, SUN), width=1.6)),
    "doze": line("M66-92h12l-12 13h12M84-116h16l-16 17h16", "#6f8fe0", 4),
}

# name: (left and right eye, the brows' slant, mouth, mark)
EXPRESSIONS = {
    "smile": (("open", "open"), 0, "open", None),
    "calm": (("open", "open"), 0, "smile", None),
    "joy": (("happy", "happy"), 4, "laugh", None),
    "wink": (("open", "happy"), 0, "open", "shine"),
    "proud": (("half", "half"), -10, "smirk", "shine"),
    "determined": (("fierce", "fierce"), -18, "smile", None),
    "angry": (("fierce", "fierce"), -24, "shout", "vein"),
    "shout": (("tight", "tight"), -18, "shout", None),
    "sad": (("open", "open"), 18, "frown", None),
    "cry": (("shut", "shut"), 20, "shout", "tears"),
    "worried": (("open", "open"), 18, "wavy", "sweat"),
    "ouch": (("tight", "tight"), 18, "wavy", "sweat"),
    "surprised": (("round", "round"), 8, "o", "sweat"),
    "tired": (("half", "half"), 14, "wavy", "sweat"),
    "asleep": (("shut", "shut"), 8, "o", "doze"),
    "relaxed": (("shut", "shut"), 6, "smirk", None),
    "love": (("heart", "heart"), 6, "laugh", None),
    "starry": (("starry", "starry"), 0, "laugh", None),
}
