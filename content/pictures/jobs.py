"""Finds the pictures: those that the modules in sets/ draw, and the files in svg/."""

import importlib
from pathlib import Path

from pictures.render import rendered

HERE = Path(__file__).resolve().parent


def jobs():
    for module in sorted(HERE.glob("sets/*.py")):
        for picture in importlib.import_module(f"pictures.sets.{module.stem}").pictures():
            yield picture.job()
    for source in sorted(HERE.glob("svg/**/*.svg")):
        yield rendered(source.read_text(encoding="utf-8"), str(source.relative_to(HERE / "svg").with_suffix(".png")))
