"""The game's font, and a wider one for the glyphs of a player's name that it lacks."""

from pathlib import Path

from pipeline import copied

MAIN = Path("/usr/share/fonts/truetype/rocknroll/RocknRollOne-Regular.ttf")
FALLBACK = Path("/usr/share/fonts/opentype/ipaexfont-gothic/ipaexg.ttf")


def jobs():
    return [copied(MAIN, "fonts/main.ttf"), copied(FALLBACK, "fonts/fallback.ttf")]
