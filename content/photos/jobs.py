"""The archive of the photos: each row of the photo table, drawn as scenes.csv describes it, in two sizes."""

import csv
import json
from pathlib import Path

from PIL import Image

from photos import archive
from photos.scene import HEIGHT, WIDTH, compose
from pictures.draw.palette import GREY, WHITE, light
from pictures.draw.svg import line, rect
from pictures.render import Picture
from pipeline import CONTENT, ContentError, Job
from tables.jobs import HEADING_ROWS, is_record, read_rows

NAME = "photos"
TABLE = CONTENT / "tables/PhotoMaster.csv"
SCENES = CONTENT / "photos/scenes.csv"
SETTINGS = CONTENT / "settings/settings.json"

SMALL = (96, 128)
SMALL_CROP = (22, 0, 338, 421)  # Without the caption, which could not be read.


def records():
    rows = read_rows(TABLE)
    names = rows[0][1]
    return [(number, dict(zip(names, cells))) for number, cells in rows[HEADING_ROWS:] if is_record(cells)]


def scenes():
    with SCENES.open(encoding="utf-8", newline="") as file:
        reader = csv.DictReader(file, restval="")
        return {row["photo"]: (reader.line_num, row) for row in reader}


def drawn(record, scene_line, scene):
    try:
        parts = compose(scene, int(record["Rarity"]), record["Caption"])
    except KeyError as unknown:
        raise ContentError(SCENES, scene_line, f"nothing is drawn for {unknown}") from None
    return Picture(record["FilePass"], WIDTH, HEIGHT, parts).job()


def reduced(original, path, size, crop=None):
    """A palette keeps the archive small: the game holds all of it in memory."""
    def make(target, source):
        with Image.open(source) as image:
            sized = image.convert("RGB").resize(size, Image.LANCZOS, crop)
        # Pillow dithers only towards a palette that it is handed.
        sized.quantize(palette=sized.quantize(method=Image.FASTOCTREE)).save(target)

    return Job(f"{path}.png", [original, size, crop, Path(__file__)], make)


def photos():
    described = scenes()
    for number, record in records():
        if record["IDName"] not in described:
            raise ContentError(TABLE, number, f"{SCENES.name} has no row for {record['IDName']}")
        original = drawn(record, *described[record["IDName"]])
        yield reduced(original, record["FilePass"], (WIDTH, HEIGHT))
        yield reduced(original, record["FilePass_S"], SMALL, SMALL_CROP)


def blank_photo():
    return Picture("Picture/Event_small/E52_B1_s", *SMALL, rect(0, 0, *SMALL, light(GREY, 0.5)),
                   rect(8, 8, 80, 112, "none", 8, stroke=WHITE, stroke_width=3, stroke_dasharray="7 8"),
                   line("M32 64H64M48 48V80", WHITE, 8)).job()


def jobs():
    pictures = [*photos(), blank_photo()]
    names = [Path(picture.output).name for picture in pictures]
    password = json.loads(SETTINGS.read_text(encoding="utf-8"))["archivePassword"]

    def make(target, *files):
        plain = archive.packed({name: file.read_bytes() for name, file in zip(names, files)})
        target.write_bytes(archive.enciphered(plain, password, NAME))

    return [Job(f"Android/e{NAME}", [*pictures, names, password, Path(archive.__file__)], make)]
