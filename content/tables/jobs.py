"""The master tables: each <Table>.csv is checked and becomes tables/<Table>.json, an array of rows of text cells."""

import csv
import json
import re
from pathlib import Path
from typing import NamedTuple

from fonts.jobs import MAIN as FONT
from pipeline import ContentError, Job, run

HERE = Path(__file__).resolve().parent
HEADING_ROWS = 2


class Column(NamedTuple):
    expects: str
    pattern: str
    shown: bool = False


INT = Column("a whole number of at most nine digits", r"[+-]?[0-9]{1,9}")
FLOAT = Column("a number", r"[+-]?[0-9]+(\.[0-9]+)?")
BOOL = Column("true or false", r"(?i:true|false)")
NAME = Column("a key, path or name", r".+")
TEXT = Column("a text", r"(?s:.*)", shown=True)
NOTE = Column("anything", r"(?s:.*)")

SOUND_COLUMNS = [INT, NOTE, NAME, NAME, INT, FLOAT, FLOAT, INT, BOOL, FLOAT, FLOAT, NOTE]

# The game reads cells by position, and the first is the key. A sheet may have further columns: they are notes.
COLUMNS = {
    "Character": [INT, TEXT, INT, FLOAT, INT, NOTE, INT, INT, FLOAT, FLOAT, TEXT, NOTE, NAME, NAME, INT, INT, INT],
    "CharacterSkill": [INT, TEXT, TEXT, NOTE, *[INT] * 5, NAME],
    "clear_bonus": [INT, *[INT, NOTE] * 3, *[INT] * 16],
    "Combo": [INT, NOTE, INT, FLOAT],
    "EventGameRuleName": [INT, TEXT],
    "EventMaster": [INT, TEXT, TEXT, *[NAME] * 5, *[INT] * 6, NAME, TEXT, TEXT],
    "Gacha": [INT] * 3,
    "Mission": [INT, INT, INT, TEXT, TEXT, *[INT] * 5, TEXT],
    "MissionGroup": [INT, TEXT, TEXT],
    "PhotoEffectName": [INT, TEXT],
    "PhotoMaster": [NAME, INT, TEXT, INT, INT, TEXT, NOTE, NAME, NAME, INT],
    "Post": [INT],
    "PostUp": [INT],
    "Respawn": [INT, NOTE, FLOAT, INT],
    "SelectTextMaster": [INT, *[TEXT] * 6],
    "SkillPrice": [INT, NOTE, NOTE, INT],
    "SkillShop": [INT, NOTE, INT, NOTE, INT, *[INT, NOTE, INT] * 2],
    "SoundMaster": SOUND_COLUMNS,
    "StageMaster": [INT, TEXT, NOTE, *[INT] * 18],
    "StressMaster": [INT, NOTE, *[NOTE, INT] * 6],
    "StressName": [INT],
    "StressNameMaster": [INT, TEXT],
    "testdata": [INT, TEXT],
    "TextMaster": [NAME, *[TEXT] * 5],
    "VoiceMaster": SOUND_COLUMNS,
}


def font_characters():
    characters = {"\n"}
    for span in run("fc-query", "--format=%{charset}", FONT).decode().split():
        first, _, last = span.partition("-")
        characters.update(map(chr, range(int(first, 16), int(last or first, 16) + 1)))
    return characters


def read_rows(source):
    """Every row with the line that it starts on. `\\n` in a cell is a line break, so that a row can stay on one line."""
    rows, line = [], 1
    with source.open(encoding="utf-8-sig", newline="") as file:
        reader = csv.reader(file, strict=True)
        try:
            for cells in reader:
                rows.append((line, [cell.replace("\\n", "\n") for cell in cells]))
                line = reader.line_num + 1
        except csv.Error as error:
            raise ContentError(source, line, str(error)) from None
    return rows


def is_record(cells):
    return any(cells) and not cells[0].startswith("//")


def faults(cells, names, columns, drawable):
    if len(cells) > len(names):
        yield f"{len(cells)} cells under {len(names)} column names; a cell with a comma needs quotes"
    for name, column, cell in zip(names, columns, cells + [""] * len(columns)):
        if not re.fullmatch(column.pattern, cell):
            yield f"{name} must be {column.expects}, not {cell!r}"
        if column.shown and (missing := set(cell) - drawable):
            yield f"the font has no glyph for {''.join(sorted(missing))!r} in {name}"


def checked_rows(source):
    columns, rows = COLUMNS[source.stem], read_rows(source)
    if len(rows) < HEADING_ROWS or len(rows[0][1]) < len(columns):
        raise ContentError(source, 1, f"expected a row of {len(columns)} column names, then a row of notes")
    names, drawable, key_lines = rows[0][1], font_characters(), {}
    for line, cells in rows[HEADING_ROWS:]:
        if not is_record(cells):
            continue
        if fault := next(faults(cells, names, columns, drawable), None):
            raise ContentError(source, line, fault)
        key = int(cells[0]) if columns[0] is INT else cells[0]
        if key_lines.setdefault(key, line) != line:
            raise ContentError(source, line, f"the key {key!r} is already on line {key_lines[key]}")
    return [cells for _, cells in rows]


def table(source):
    if source.stem not in COLUMNS:
        raise ContentError(source, 1, "the game has no table of this name")

    def make(target):
        rows = ",\n".join(json.dumps(cells, ensure_ascii=False) for cells in checked_rows(source))
        target.write_text(f"[\n{rows}\n]\n", encoding="utf-8")

    return Job(f"tables/{source.stem}.json", [source, Path(__file__), FONT], make)


def jobs():
    return [table(source) for source in sorted(HERE.glob("*.csv"))]
