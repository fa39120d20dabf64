"""The default settings, which a settings.json in the player's profile overrides key by key."""

from pipeline import CONTENT, copied


def jobs():
    return [copied(CONTENT / "settings/settings.json", "settings.json")]
