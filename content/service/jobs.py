"""What the game service offers: currencies, catalogs, drop tables, news and title data. See docs/service.md."""

import json

from pipeline import CONTENT, ContentError, copied


def jobs():
    for source in sorted((CONTENT / "service").glob("*.json")):
        try:
            json.loads(source.read_text(encoding="utf-8"))
        except json.JSONDecodeError as error:
            raise ContentError(source, error.lineno, error.msg) from None
        yield copied(source, f"service/{source.name}")
