"""Music, effects and voices. README.md describes the sources."""

import re
from functools import partial
from pathlib import Path

from pipeline import CONTENT, ContentError, Job
from tables.jobs import HEADING_ROWS, is_record, read_rows

from . import studio

SOUNDS = CONTENT / "sounds"
STUDIO = Path(studio.__file__)
KANA = re.compile(r"[ぁ-んァ-ヴー、。！？ ]+")


class Row:
    """A row of a CSV file, which knows its place so that it can be blamed."""

    def __init__(self, source, line, cells):
        self.source, self.line, self.cells = source, line, cells

    def error(self, message):
        return ContentError(self.source, self.line, message)

    def get(self, column, convert=str):
        try:
            return convert(self.cells[column])
        except (KeyError, ValueError):
            raise self.error(f"{column} can't be {self.cells.get(column)!r}") from None

    def job(self, resource, make, *settings):
        def make_or_blame(target):
            try:
                make(target, *settings)
            except RuntimeError as error:
                raise self.error(str(error)) from None

        return Job(f"{resource}.ogg", [STUDIO, *settings], make_or_blame)


def rows(source):
    """The rows below the names and the notes, without empty rows and those that open with //."""
    if not source.is_file():
        raise ContentError(source, 1, "missing")
    sheet = read_rows(source)
    for line, cells in sheet[HEADING_ROWS:]:
        if is_record(cells):
            names = sheet[0][1]
            if len(cells) != len(names):
                raise ContentError(source, line, f"{len(cells)} cells under {len(names)} column names")
            yield Row(source, line, dict(zip(names, cells)))


def kana(reading):
    if not KANA.fullmatch(reading):
        raise ValueError(reading)
    return reading


def read_speakers():
    return {row.get("name"): studio.Speaker(row.get("variant"), row.get("pitch", int), row.get("speed", int))
            for row in rows(SOUNDS / "speakers.csv")}


def tune_jobs(table):
    played_once = {row.get("AudioClip") for row in table if row.get("Loop").lower() == "false"}
    for score in sorted((SOUNDS / "tunes").rglob("*.abc")):
        resource = f"Sounds/{score.relative_to(SOUNDS / 'tunes').with_suffix('')}"
        loops = resource not in played_once
        yield Job(f"{resource}.ogg", [STUDIO, score, loops], partial(studio.make_tune, score=score, loops=loops))


def effect_jobs(speakers):
    instruments = {"synth": "synth", "drums": "drums", **{str(program): program for program in range(128)}, **speakers}
    effects = []
    for row in rows(SOUNDS / "effects.csv"):
        if row.get("name"):
            effects.append((row, []))
        elif not effects:
            raise row.error("a layer before the first effect")
        instrument = row.get("instrument", instruments.__getitem__)
        _, layers = effects[-1]
        layers.append(studio.Layer(row.get("start", float), row.get("gain", float), instrument, row.get("phrase")))
    for row, layers in effects:
        yield row.job(f"Sounds/{row.get('name')}", studio.make_effect, layers, row.get("seconds", float),
                      row.get("level", float))


def voice_jobs(table, speakers):
    clips = {row.get("ID", int): row.get("AudioClip") for row in table}
    for source in sorted((SOUNDS / "voices").glob("*.csv")):
        for row in rows(source):
            clip = clips.pop(row.get("id", int), None)
            if clip is None:
                raise row.error(f"line {row.get('id')} is written twice or has no row in VoiceMaster")
            limit = row.get("limit", float) if row.get("limit") else None
            yield row.job(clip, studio.make_line, row.get("reading", kana), row.get("speaker", speakers.__getitem__),
                          limit)


def jobs():
    speakers = read_speakers()
    music, voices = (list(rows(CONTENT / "tables" / f"{table}.csv")) for table in ("SoundMaster", "VoiceMaster"))
    made = [*tune_jobs(music), *effect_jobs(speakers), *voice_jobs(voices, speakers)]
    outputs = {job.output for job in made}
    for row in music + voices:
        if f"{row.get('AudioClip')}.ogg" not in outputs:
            raise row.error(f"{row.get('AudioClip')} has no source in {SOUNDS}")
    return made
