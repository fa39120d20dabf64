#!/usr/bin/env python3
"""Starts the game again and again with a setting that stops its start, each on a new X server, and counts the
starts that showed their error in a box. Run it beside other work, a full ctest say, for it to mean much.

Each server is Xvfb as it starts by default, which resets whenever its last client leaves, and each look for the box
is such a client: a connection that the game makes meanwhile is dropped.

    tools/error_box_trial.py [build/morvex [STARTS [SIDE_BY_SIDE]]]

Defaults: 300 starts, 4 side by side. A start that ends without a box is printed with its exit code and standard error.
"""

import collections
import contextlib
import os
import signal
import statistics
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

# Longer than any box has taken: a start still without one by then has hung.
PATIENCE = 60


def xdotool(environment, *words):
    return subprocess.run(["xdotool", *map(str, words)], env=environment, capture_output=True, text=True,
                          timeout=PATIENCE).stdout


def find_box(environment):
    # xdotool's search by name misses the box's title: each window's name is asked for instead.
    for window in xdotool(environment, "search", "--onlyvisible", "--class", "").split():
        if xdotool(environment, "getwindowname", window).strip() != "Morvex":
            continue
        place = dict(line.split("=") for line in xdotool(environment, "getwindowgeometry", "--shell", window).split())
        if "WIDTH" in place:
            return {key: int(value) for key, value in place.items()}
    return None


def start_once(program):
    """What one start showed: ("box", seconds until it was seen) or (what went wrong, the detail)."""
    with tempfile.TemporaryDirectory() as folder:
        profile = Path(folder) / "profile"
        profile.mkdir()
        (profile / "settings.json").write_text('{"developer": "yes"}')
        server = subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", "1000x1400x24", "-nolisten", "tcp"],
                                  stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        try:
            environment = {name: value for name, value in os.environ.items() if "DISPLAY" not in name}
            environment.update(DISPLAY=":" + server.stdout.readline().strip(), ALSOFT_DRIVERS="null")
            began = time.monotonic()
            # In a session of its own, so that the box's own process, which holds standard error too, ends with it.
            game = subprocess.Popen([program, "--profile", profile], env=environment, stderr=subprocess.PIPE,
                                    stdout=subprocess.DEVNULL, text=True, start_new_session=True)
            try:
                return watch(game, environment, began)
            finally:
                with contextlib.suppress(ProcessLookupError):
                    os.killpg(game.pid, signal.SIGKILL)
                game.communicate()
        finally:
            server.terminate()
            server.wait()


def watch(game, environment, began):
    while time.monotonic() < began + PATIENCE:
        if game.poll() is not None:
            return "no box", f"ended with {game.returncode}: {game.stderr.read().strip()}"
        if place := find_box(environment):
            seen = time.monotonic() - began
            xdotool(environment, "mousemove", place["X"] + place["WIDTH"] // 2,
                    place["Y"] + place["HEIGHT"] - 28, "click", 1)
            try:
                game.wait(PATIENCE)
            except subprocess.TimeoutExpired:
                return "box that did not close", f"seen after {seen:.2f} s"
            return "box", seen
        time.sleep(0.1)
    return "neither box nor end", f"in {PATIENCE} s"


def main():
    root = Path(__file__).resolve().parent.parent
    program = sys.argv[1] if len(sys.argv) > 1 else str(root / "build/morvex")
    starts = int(sys.argv[2]) if len(sys.argv) > 2 else 300
    side_by_side = int(sys.argv[3]) if len(sys.argv) > 3 else 4
    began = time.monotonic()

    def one(_):
        outcome, detail = start_once(program)
        if outcome != "box":
            print(f"{outcome}: {detail}", flush=True)
        return outcome, detail

    with ThreadPoolExecutor(side_by_side) as pool:
        results = list(pool.map(one, range(starts)))
    done = collections.Counter(outcome for outcome, _ in results)
    waits = sorted(detail for outcome, detail in results if outcome == "box")
    print(f"{program}: {starts} starts, {side_by_side} side by side, in {time.monotonic() - began:.0f} s")
    print(f"boxes seen {done['box']}, starts without a box {starts - done['box']} ({dict(done)})")
    if waits:
        print(f"seconds until the box was seen: median {statistics.median(waits):.2f}, "
              f"1 in 100 longer than {waits[len(waits) * 99 // 100]:.2f}, most {waits[-1]:.2f}")


if __name__ == "__main__":
    main()
