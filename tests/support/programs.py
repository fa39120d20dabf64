"""Runs the built programs from outside, as a person or a script would. The first argument is the build folder."""

import contextlib
import json
import os
import socket
import subprocess
import sys
import tempfile
import threading
import time
import unittest
from pathlib import Path

from PIL import ImageGrab

BUILD = Path(sys.argv.pop(1)).resolve()
PATIENCE = 120


def wait_for(condition, what, patience=PATIENCE, program=None):
    """Fails at once if the program that was to show it has ended meanwhile, with its exit code and standard error."""
    deadline = time.monotonic() + patience
    while not (result := condition()):
        if program and program.poll() is not None:
            raise AssertionError(f"waited in vain for {what}: the program ended with {program.returncode}, saying "
                                 f"{program.communicate()[1]!r}")
        if time.monotonic() > deadline:
            raise AssertionError(f"waited {patience} s in vain for {what}")
        time.sleep(0.1)
    return result


class ProgramTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.profile = self.folder / "profile"
        self.environment = {name: value for name, value in os.environ.items() if "DISPLAY" not in name}
        self.environment["ALSOFT_DRIVERS"] = "null"

    def start(self, *command, environment=None, **options):
        process = self.enterContext(subprocess.Popen([str(word) for word in command], text=True,
                                                     env=environment or self.environment, **options))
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
    """With an X server of its own, large enough for the game's window at its reference size. Like a desktop's, which
    the session's own programs hold, it does not reset when its last client leaves: each xdotool here is one, and a
    server that resets drops a connection that a starting game makes meanwhile (see HangingUpDisplay)."""

    def setUp(self):
        super().setUp()
        server = self.start("Xvfb", "-displayfd", 1, "-screen", 0, "1000x1400x24", "-nolisten", "tcp", "-noreset",
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.addCleanup(server.wait)
        self.addCleanup(server.terminate)
        self.environment["DISPLAY"] = ":" + server.stdout.readline().strip()
        # The desktop's libraries, D-Bus and the graphics driver, keep some memory to the end.
        self.environment["ASAN_OPTIONS"] = "detect_leaks=0"

    def xdotool(self, *words):
        return self.run_to_end("xdotool", *words).stdout

    def find_window(self, game):
        # A window found while it is being mapped may not answer for its geometry yet: ask again until it does.
        def geometry():
            for window in self.xdotool("search", "--onlyvisible", "--name", "Morvex").split():
                place = dict(line.split("=") for line in self.xdotool("getwindowgeometry", "--shell", window).split())
                if "WIDTH" in place:
                    return place
            return None

        place = wait_for(geometry, "the window", program=game)
        self.assertEqual((place["WIDTH"], place["HEIGHT"]), ("640", "1136"))
        self.left, self.top = int(place["X"]), int(place["Y"])

    def picture(self):
        box = (self.left, self.top, self.left + 640, self.top + 1136)
        return ImageGrab.grab(box, xdisplay=self.environment["DISPLAY"]).convert("RGB")

    def click(self, x, y):
        self.xdotool("mousemove", self.left + x, self.top + y, "click", 1)


class HangingUpDisplay:
    """A display in front of an X server that hangs up on the first connections made to it, as an X server does on
    those made while it resets, and passes the others on. Its address is abstract: it leaves no file behind."""

    def __init__(self, test, server_display, hang_ups):
        self.server = "\0/tmp/.X11-unix/X" + server_display.lstrip(":")
        self.hang_ups, self.connections = hang_ups, 0
        self.listener = socket.socket(socket.AF_UNIX)
        test.addCleanup(self.close)
        # Far above the numbers that X servers take.
        for number in range(4000, 5000):
            with contextlib.suppress(OSError):
                self.listener.bind(f"\0/tmp/.X11-unix/X{number}")
                self.display = f":{number}"
                break
        self.listener.listen()
        threading.Thread(target=self.serve, daemon=True).start()

    def serve(self):
        while True:
            try:
                client, _ = self.listener.accept()
            except OSError:
                return  # closed
            self.connections += 1
            if self.connections <= self.hang_ups:
                client.close()
                continue
            server = socket.socket(socket.AF_UNIX)
            server.connect(self.server)
            for source, sink in ((client, server), (server, client)):
                threading.Thread(target=pass_on, args=(source, sink), daemon=True).start()

    def close(self):
        # Only a shutdown wakes the accept.
        with contextlib.suppress(OSError):
            self.listener.shutdown(socket.SHUT_RDWR)
        self.listener.close()


def pass_on(source, sink):
    with contextlib.suppress(OSError):
        while data := source.recv(65536):
            sink.sendall(data)
    with contextlib.suppress(OSError):
        sink.shutdown(socket.SHUT_WR)
