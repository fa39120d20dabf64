"""The heroine in her sixteen outfits, and the side characters."""

from pictures.draw.palette import SOFT_INK, WHITE
from pictures.draw.people import BAG, POSES, ground_shadow, heroine, person
from pictures.draw.svg import at, linear, path, silhouette, text
from pictures.render import Picture

FOLDER = "Images/Character"
CHARACTERS = range(1, 17)

MOODS = {
    "joy": ("jump", "joy"), "sad": ("slump", "cry"), "angry": ("fist", "angry"), "surprised": ("panic", "surprised"),
    "proud": ("hips", "proud")}

# frame: (pose, expression, how the bag hangs)
FIELD_FRAMES = {"idle": ("hold", "calm", 6), "windup": ("windup", "determined", -20), "swing": ("swing", "shout", 125),
                "ouch": ("shrug", "ouch", 20)}

SWOOSH = path("M-70-28C-150-50-186-110-168-186C-160-120-128-78-70-28Z", linear(WHITE, (WHITE, 0.5)))


def whole(name, *parts):
    return Picture(f"{FOLDER}/{name}", 300, 400, at(150, 386, ground_shadow(), parts, scale=1.24))


def field_frames(character):
    for frame, (pose, expression, hang) in FIELD_FRAMES.items():
        figure = heroine(character, pose, expression, holding=at(0, 0, BAG, turn=hang))
        yield Picture(f"{FOLDER}/Field/Chara_{character}_{frame}", 260, 260,
                      at(150, 250, frame == "swing" and SWOOSH, figure, scale=0.78))


def pictures():
    for character in CHARACTERS:
        yield whole(f"Large/Chara_{character}", heroine(character, "wave"))
        yield Picture(f"{FOLDER}/Middle/Chara_{character}", 240, 240, heroine(character, "wave", "wink"),
                      view=(-114, -310, 228, 228))
        yield from field_frames(character)
        for mood, (pose, expression) in MOODS.items():
            # A leaning figure steps back, so that her hair stays in the picture.
            figure = at(-4 * POSES[pose].lean, 0, heroine(character, pose, expression))
            yield whole(f"Mood/Chara_{character}_{mood}", figure)
    yield whole("Common/CharaGirlLShadow", silhouette(SOFT_INK, heroine(3, "wave")), text(0, -190, "?", 80, WHITE))
    for name, pose, expression in (("boss", "hips", "angry"), ("colleague", "wave", "joy"),
                                   ("junior", "run", "worried"), ("secretary", "stand", "wink")):
        yield Picture(f"Decor/{name.title()}", 200, 280, at(106, 272, person(name, pose, expression), scale=0.9))
