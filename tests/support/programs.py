"""Runs the built programs from outside, as a person or a script would. The first argument is the build folder."""

import json
import os
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

from PIL import ImageGrab

BUILD = Path(sys.argv.pop(1)).resolve()
PATIENCE = 120


def wait_for(condition, what):
    deadline = time.monotonic() + PATIENCE
    while not (result := condition()):
        if time.monotonic() > deadline:
            raise AssertionError(f"waited in vain for {what}")
        time.sleep(0.1)
    return result


class ProgramTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.profile = self.folder / "profile"
        self.environment = {name: value for name, value in os.environ.items() if "DISPLAY" not in name}
        self.environment["ALSOFT_DRIVERS"] = "null"

    def start(self, *command, **options):
        process = self.enterContext(subprocess.Popen([str(word) for word in command], text=True, env=self.environment, **options))
        self.addCleanup(process.kill)
        return process

    def run_to_end(self, *command, stdin=""):
        return subprocess.run([str(word) for word in command], input=stdin, text=True, env=self.environment,
                              capture_output=True, timeout=PATIENCE)

    def answers(self, commands, *command):
        result = self.run_to_end(*command, stdin="\n".join(commands) + "\n")
        self.assertEqual(result.returncode, 0, result.stderr)
        return [json.loads(line) for line in result.stdout.splitlines()]


class WindowTest(ProgramTest):
    """With an X server of its own, large enough for the game's window at its reference size."""

    def setUp(self):
        super().setUp()
        server = self.start("Xvfb", "-displayfd", 1, "-screen", 0, "1000x1400x24", "-nolisten", "tcp",
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.addCleanup(server.wait)
        self.addCleanup(server.terminate)
        self.environment["DISPLAY"] = ":" + server.stdout.readline().strip()
        # The desktop's libraries, D-Bus and the graphics driver, keep some memory to the end.
        self.environment["ASAN_OPTIONS"] = "detect_leaks=0"

    def xdotool(self, *words):
        return self.run_to_end("xdotool", *words).stdout

    def find_window(self):
        # A window found while it is being mapped may not answer for its geometry yet: ask again until it does.
        def geometry():
            for window in self.xdotool("search", "--onlyvisible", "--name", "Morvex").split():
                place = dict(line.split("=") for line in self.xdotool("getwindowgeometry", "--shell", window).split())
                if "WIDTH" in place:
                    return place
            return None

        place = wait_for(geometry, "the window")
        self.assertEqual((place["WIDTH"], place["HEIGHT"]), ("640", "1136"))
        self.left, self.top = int(place["X"]), int(place["Y"])

    def picture(self):
        box = (self.left, self.top, self.left + 640, self.top + 1136)
        return ImageGrab.grab(box, xdisplay=self.environment["DISPLAY"]).convert("RGB")

    def click(self, x, y):
        self.xdotool("mousemove", self.left + x, self.top + y, "click", 1)
