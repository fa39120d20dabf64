"""The heroine and the side characters. A figure's origin is between its feet; it is about 280 tall and 160 wide."""

from typing import NamedTuple

from pictures.draw.faces import back_hair, head
from pictures.draw.palette import GOLD, INK, SKIN, WHITE, dark, light
from pictures.draw.svg import at, circle, clipped, ellipse, inked, join, line, linear, mirrored, path, rect, tube
from pictures.draw.wardrobe import CAST, OUTFITS

SOLES = 150
FACE_HEIGHT = 195  # From the soles to the middle of the face.


class Pose(NamedTuple):
    """Limbs as (bend x, bend y, end x, end y) for the picture's right side; those on the left are mirrored."""

    left_arm: tuple
    right_arm: tuple
    left_leg: tuple = (14, 120, 15, 140)
    right_leg: tuple = (14, 120, 15, 140)
    lean: int = 0
    nod: int = 0


_DOWN, _HIP, _UP, _OUT = (42, 44, 45, 72), (64, 46, 34, 64), (62, 18, 82, -20), (52, 36, 78, 30)
_RAISED, _CHEST, _CHEEK = (62, 44, 72, 6), (48, 62, 10, 50), (56, 46, 40, 6)
_WIDE, _KICK = (20, 120, 28, 140), (26, 132, 50, 116)

POSES = {
    "stand": Pose(_DOWN, _DOWN),
    "wave": Pose(_RAISED, _HIP, nod=4),
    "hold": Pose((50, 58, 70, 38), _DOWN, nod=-3),
    "point": Pose((54, 24, 86, 10), _HIP, _WIDE, _WIDE, nod=-3),
    "hips": Pose(_HIP, _HIP, _WIDE, _WIDE),
    "cheer": Pose(_UP, _UP, _WIDE, _WIDE),
    "jump": Pose(_UP, _UP, right_leg=_KICK, lean=-5, nod=-4),
    "fist": Pose(_UP, _HIP, _WIDE, _WIDE, lean=2, nod=4),
    "run": Pose(_RAISED, (60, 30, 62, 60), (30, 112, 36, 138), _KICK, lean=-10),
    "clasp": Pose(_CHEST, _CHEST, (12, 120, 10, 140), (12, 120, 10, 140), nod=6),
    "think": Pose(_CHEST, _CHEEK, nod=8),
    "panic": Pose(_CHEEK, _CHEEK, (6, 122, 22, 140), (6, 122, 22, 140), nod=-4),
    "shrug": Pose(_OUT, _OUT, nod=7),
    "dance": Pose(_UP, _OUT, right_leg=_KICK, lean=6, nod=5),
    "slump": Pose((34, 50, 30, 84), (34, 50, 30, 84), (8, 122, 18, 140), (8, 122, 18, 140), lean=-4, nod=-11),
    "windup": Pose((58, 56, 58, 78), _HIP, _WIDE, _WIDE, lean=7, nod=-3),
    "swing": Pose((58, 14, 84, -8), (58, 34, 66, 56), _WIDE, _KICK, lean=-7, nod=5),
}

TORSO = "M-22 11Q0 5 22 11Q31 15 30 34L27 56L33 80Q0 89-33 80L-27 56L-30 34Q-31 15-22 11Z"
SKIRTS = {
    "skirt": ("M-30 70L-35 108Q0 115 35 108L30 70Z", "M18 96V110"),
    "flared": ("M-28 68Q-42 86-49 106Q0 122 49 106Q42 86 28 68Z", "M-20 86L-27 111M0 88V114M20 86L27 111"),
    "gown": ("M-28 66Q-46 104-50 142Q0 154 50 142Q46 104 28 66Z", "M-18 90L-26 145M18 90L26 145"),
}

BAG = join(tube("M-13 18Q-13-2 0-2Q13-2 13 18", "#8d5330", 4, 2.5),
           inked(rect(-35, 14, 70, 50, "#c47a42", 9),
                 path("M-35 23Q-35 14-26 14H26Q35 14 35 23V34Q0 48-35 34Z", "#dc965a"), width=3.5),
           inked(rect(-6, 35, 12, 12, GOLD, 3), width=2.5))


def heroine(outfit=3, pose="stand", expression="smile", holding=None):
    """`outfit` is a key of OUTFITS. `holding` is drawn with its origin in the hand on the picture's left."""
    return figure(OUTFITS[outfit], pose, expression, holding)


def person(name, pose="stand", expression="calm", holding=None):
    """One of the CAST."""
    return figure(CAST[name], pose, expression, holding)


def ground_shadow(width=58):
    return ellipse(0, -1, width, width / 6, INK, opacity=0.18)


def figure(outfit, pose_name, expression, holding=None):
    pose = POSES[pose_name]
    body = join(
        outfit.behind,
        at(0, 0, back_hair(outfit.hair, outfit.hair_colour), turn=pose.nod),
        outfit.bottom != "gown" and [at(0, 0, _leg(outfit, pose.left_leg), flip=True), _leg(outfit, pose.right_leg)],
        mirrored(circle(25, 23, 10.5, INK)), _clothes(outfit),
        at(0, 0, _arm(outfit, pose.left_arm), flip=True), _arm(outfit, pose.right_arm),
        at(0, 0, head(outfit.hair, outfit.hair_colour, expression, outfit.lashes), outfit.headwear, turn=pose.nod),
        holding and at(-pose.left_arm[2], pose.left_arm[3], holding),
        inked(circle(side * arm[2], arm[3], 9, SKIN) for side, arm in ((-1, pose.left_arm), (1, pose.right_arm))))
    return at(0, 0, at(0, -SOLES, body), turn=pose.lean)


def _leg(outfit, leg):
    bend_x, bend_y, x, y = leg
    colour, width = (outfit.bottom_colour, 19) if outfit.bottom == "trousers" else (SKIN, 14)
    shoe = inked(path("M-10-2Q0-7 9-2Q18 2 16 8H-10Q-12 3-10-2Z", outfit.shoes),
                 width=3.5) + line("M4 0L9 2", light(outfit.shoes), 2)
    return tube(f"M13 84Q{bend_x} {bend_y} {x} {y - 4}", colour, width) + at(x, y, shoe, turn=-70 if y < 130 else 0)


def _arm(outfit, arm):
    """The sleeve has no outline where it leaves the shoulder."""
    outline = "M25 23Q{} {} {} {}".format(*arm)
    colour = outfit.sleeves or outfit.top
    return line(outline, INK, 21, stroke_linecap="butt") + line(outline, colour, 14)


def _clothes(outfit):
    skirt = ""
    if outfit.bottom in SKIRTS:
        shape, folds = SKIRTS[outfit.bottom]
        colour = outfit.bottom_colour
        skirt = inked(path(shape, linear(dark(colour, 0.25), colour, colour))) + line(folds, dark(colour, 0.35), 2.5)
    shading = clipped(path(TORSO, WHITE), ellipse(0, 10, 34, 13, INK, opacity=0.14),
                      rect(19, 0, 20, 90, INK, opacity=0.08))
    return join(skirt, inked(path(TORSO, outfit.top)), shading, outfit.details)
