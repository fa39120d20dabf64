"""Plays the whole game by touch in morvex-drive against a HostileProxy, to where each answer is used, and measures
what the answer did to it: the game's peak memory, its longest frame while the answer came and was drawn, and what the
screen showed then.

A frame is timed as the processor time that the game's main thread spends on one `frames 1` (or on one touch, which
runs one frame), from the command sent to its answer read: that is the frame's own work, which other programs on a busy
machine lengthen far less than its wall time. Its wall time is given beside it. The driver's frames draw nothing, so
where an answer is to be drawn each frame is followed by a `shot`, which draws the screen, and the frame's time is the
two together: that counts the shot's own PNG as well, some 35 ms of the 100 that a frame is let take.

The driver makes each call inside one frame, so that a seed replays a run: that frame waits for the whole exchange,
the proxy's and the server's work and the reading of the answer, which the game in its window leaves to the client's
worker. So the frames that the proxy's exchange overlapped are given apart, as the call's frames; the longest frame is
the longest of the others from the first rewritten answer on, those that hand the answer on, lay it out and draw it.

A watchdog kills a game that takes more than MOST_MB or stalls in one command for longer than MOST_STALL_S, so that an
answer which swells the game does not take the machine with it; the figures then say so.
"""

import json
import os
import re
import subprocess
import tempfile
import threading
import time
from dataclasses import dataclass, field
from pathlib import Path

import hostile_proxy
from buttons import find_button

NAME = "やまだはなこ"
# The commands that each run one frame.
FRAME_COMMANDS = ("frames 1", "down ", "move ", "up", "type ")
# The words of the request overlay's error panel, and the code for support in a refusal's own words, as the overlay
# gives one that has no words of its own: "申請を受け付けられませんでした。\n（ServiceUnavailable）".
OVERLAY_MESSAGE = "/CommContoller/Panels/Panel/Message/Text"
REFUSAL_CODE = re.compile(r"（[A-Za-z0-9_]{3,}）")
MOST_MB = 4096
MOST_STALL_S = 60
SHOT = "shot /dev/null"
# The shop's words for an item it cannot sell, as the purchases give them.
NOTHING_FOR_SALE = "買えません"


@dataclass
class Outcome:
    """What one attack did: the figures, and the texts on the screen where its answer was used."""

    peak_mb: float = 0
    longest_frame_s: float = 0  # of the main thread's processor time
    longest_frame_wall_s: float = 0
    call_frame_s: float = 0  # the longest of the frames that the rewritten exchanges overlapped
    texts: list = field(default_factory=list)
    buttons: list = field(default_factory=list)
    problems: list = field(default_factory=list)
    shown: str = ""  # a few words on what the player saw
    ended: str = ""  # why the game or the journey ended before its end, if one did
    facts: dict = field(default_factory=dict)  # what the journey found, for the tests to judge


class Ended(Exception):
    """The game ended, or stopped answering within the time that a frame is let take here."""


class Game:
    """One run of morvex-drive, spoken to a line at a time, one frame at a time."""

    def __init__(self, build, service, profile):
        environment = {name: value for name, value in os.environ.items() if "DISPLAY" not in name}
        environment["ALSOFT_DRIVERS"] = "null"
        self.log = tempfile.TemporaryFile("w+")
        self.process = subprocess.Popen([str(build / "morvex-drive"), "--profile", str(profile), "--seed", "1",
                                         "--service", service], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=self.log, text=True, env=environment)
        self.frames = []  # (when it began, when it ended, in monotonic seconds; the main thread's processor seconds)
        self.problems = []
        self.peak = 0  # MB, as last read
        self.drawing = False
        self.killed = None  # why the watchdog killed the game
        self.busy_since = None
        self.watching = threading.Event()
        threading.Thread(target=self.watch, daemon=True).start()

    def watch(self):
        while not self.watching.wait(0.02) and self.process.poll() is None:
            self.peak = max(self.peak, self.peak_mb())
            busy = self.busy_since
            if self.peak > MOST_MB:
                self.killed = f"over {MOST_MB} MB"
            elif busy and time.monotonic() - busy > MOST_STALL_S:
                self.killed = f"stalled over {MOST_STALL_S} s in one command"
            if self.killed:
                self.process.kill()
                return

    def close(self):
        self.watching.set()
        self.process.kill()
        self.process.wait()
        for pipe in (self.process.stdin, self.process.stdout):
            pipe.close()
        self.log.close()

    def send(self, line):
        began, worked = time.monotonic(), self.main_thread_s()
        answer = self.command(line)
        if line.startswith(FRAME_COMMANDS):
            if self.drawing:
                self.command(SHOT)
            self.frames.append((began, time.monotonic(), self.main_thread_s() - worked))
        answer = json.loads(answer)
        if "error" in answer:
            raise AssertionError(f"{line}: {answer['error']}")
        self.problems += answer.get("problems", [])
        return answer

    def command(self, line):
        """Sends one command and gives its answer line, which the watchdog may cut short."""
        self.busy_since = time.monotonic()
        try:
            print(line, file=self.process.stdin, flush=True)
            answer = self.process.stdout.readline()
        except OSError:
            answer = ""
        self.busy_since = None
        self.peak = max(self.peak, self.peak_mb())
        if not answer:
            self.log.seek(0)
            why = self.killed or f"it ended with {self.process.wait()}, saying {self.log.read()[-500:]!r}"
            raise Ended(f"{line}: {why}")
        return answer

    def state(self):
        return self.send("state")

    def run(self, frames):
        for _ in range(frames):
            self.send("frames 1")

    def main_thread_s(self):
        """The processor time that the game's main thread has had, to the nanosecond."""
        try:
            return int(Path(f"/proc/{self.process.pid}/task/{self.process.pid}/schedstat").read_text().split()[0]) / 1e9
        except (OSError, IndexError, ValueError):
            return 0

    def peak_mb(self):
        try:
            status = Path(f"/proc/{self.process.pid}/status").read_text()
        except OSError:
            return 0
        for line in status.splitlines():
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) / 1024
        return 0

    def longest_frames(self, exchanges):
        """Of the frames that ended after the first exchange began: the longest in processor time and in wall time of
        those that no exchange overlapped, and the longest in wall time of those that one did."""
        apart, apart_wall, overlapped = [0], [0], [0]
        for began, ended, worked in self.frames:
            if exchanges and ended > exchanges[0][0]:
                if any(began < sent and ended > heard for heard, sent in exchanges):
                    overlapped.append(ended - began)
                else:
                    apart.append(worked)
                    apart_wall.append(ended - began)
        return max(apart), max(apart_wall), max(overlapped)

    find = staticmethod(find_button)

    def until(self, condition, what, frames=1800):
        """Runs frames, six at a time, until the condition of the state holds; gives what it gave."""
        for _ in range(frames // 6):
            state = self.state()
            if result := condition(state):
                return result
            self.run(6)
        raise AssertionError(f"waited {frames} frames in vain for {what}; the scene {state['scene']} offers "
                             f"{[button['path'] for button in state['buttons']]} and shows {texts(state)[:20]}")

    def tap(self, button):
        self.send(f"down {button['x']} {button['y']}")
        self.send("up")

    def press(self, name, frames=1800):
        self.tap(self.until(lambda state: self.find(state, name), f"the button {name}", frames))
        self.run(2)

    def reach_home(self, draw=False):
        """From the logos, through the title and the name, to home with its notice board open; drawn from home's first
        frame on if asked. Gives the state there, or at a refusal on the way."""
        for _ in range(600):
            state = self.state()
            names = {button["path"].rsplit("/", 1)[-1] for button in state["buttons"]}
            self.drawing = self.drawing or (draw and state["scene"] == "Home")
            if state["scene"] == "Home" and self.find(state, "NoticePanel/CloseButton") or refusal_code(state):
                return state
            if "NameField" in names:
                self.press("NameField")
                self.send(f"type {NAME}")
                self.press("NameOkButton")
            elif "SkipButton" in names:
                self.press("SkipButton")
            elif state["scene"] != "Home" and "StartButton" in names:
                self.press("StartButton")
            elif state["scene"] != "Home" and "CloseButton" in names:  # the new employee's card
                self.press("CloseButton")
            self.run(6)
        raise AssertionError(f"never reached home; the scene {state['scene']} offers {sorted(names)}")

    def close_notices(self):
        self.press("NoticePanel/CloseButton")
        self.until(lambda state: not self.find(state, "NoticePanel/CloseButton"), "the notice board to close")
        self.run(30)


def texts(state):
    return [seen["text"] for seen in state["texts"]]


def refusal_code(state):
    """The words of the refusal that the screen shows, if it shows one: the error panel's, or words with a code."""
    for seen in state["texts"]:
        if seen["path"] == OVERLAY_MESSAGE and seen["text"]:
            return seen["text"]
    return next((text for text in texts(state) if REFUSAL_CODE.search(text)), "")


def ranking_view(state, column):
    return [seen["text"] for seen in state["texts"] if f"/Row/{column}" in seen["path"] or
            seen["path"].endswith(f"Row/{column}")]


def refused(state):
    words = refusal_code(state).replace("\n", " ")
    retry = ", with its retry" if Game.find(state, "RetryButton") else ""
    return f"a refusal: {words}{retry}" if words else ""


def end_window(game, proxy, outcome, frames=10):
    """Draws a few frames more, then takes the figures of the frames since the first rewritten exchange."""
    game.run(frames)
    outcome.longest_frame_s, outcome.longest_frame_wall_s, outcome.call_frame_s = game.longest_frames(
        proxy.rewritten)
    state = game.state()
    outcome.texts, outcome.buttons = texts(state), [button["path"] for button in state["buttons"]]
    outcome.facts["refusal"] = refusal_code(state)
    outcome.facts["retry"] = bool(game.find(state, "RetryButton"))
    game.drawing = False
    return state


def notice_journey(body):
    """Home's notice board, which pops up on the run's first visit home, with the maintenance notice drawn."""
    def journey(game, proxy, outcome):
        game.reach_home(draw=True)
        game.until(lambda state: notice_shown(state) or refusal_code(state), "the maintenance notice", 300)
        state = end_window(game, proxy, outcome)
        shown = notice_shown(state)
        outcome.facts.update(notice=shown, sent=body)
        outcome.shown = refused(state) or (
            f"the notice, {len(shown):,} of {len(body):,} characters" +
            (", cut with a mark" if len(shown) < len(body) and not body.startswith(shown) else
             ", cut" if len(shown) < len(body) else ", whole"))

    return journey


def notice_shown(state):
    return next((seen["text"] for seen in state["texts"] if seen["path"].endswith("/MaintenanceText")), "")


def open_ranking(game):
    game.reach_home()
    game.close_notices()
    game.drawing = True
    game.press("RankingButton")


def ranking_journey(game, proxy, outcome):
    """The ranking's first page, its rows scrolled down to the last."""
    open_ranking(game)
    game.until(lambda state: ranking_view(state, "Name") or refusal_code(state), "the ranking's rows", 600)
    state = end_window(game, proxy, outcome)
    if refusal_code(state):
        outcome.shown = refused(state)
        return
    scrolled = scroll_to_the_end(game)
    state = game.state()
    ranks = ranking_view(state, "Rank")
    outcome.texts = texts(state)
    outcome.facts.update(scrolled_to_the_end=scrolled, last_rank=ranks[-1] if ranks else None)
    outcome.shown = (f"the ranking, {'to' if scrolled else 'and after 20 s of scrolling still short of'} its last "
                     f"row, {ranks[-1] if ranks else 'none'}")


def scroll_to_the_end(game, seconds=20):
    """Taps the arrow down until it goes; gives whether it did within the time."""
    stop = time.monotonic() + seconds
    while time.monotonic() < stop:
        down = game.find(game.state(), "RankingPanel/Panel/DownButton")
        if not down:
            return True
        game.tap(down)
        game.run(2)
    return False


def brackets_journey(game, proxy, outcome):
    """The ranking, its error panel, and a retry, which meets the same again."""
    open_ranking(game)
    tries = []
    for attempt in (1, 2):
        def answered(state):
            return len(proxy.rewritten) >= attempt and (refusal_code(state) or ranking_view(state, "Name")) and state

        state = game.until(answered, "the error panel", 600)
        game.run(6)  # a panel that stays, not one on its way out
        state = game.state()
        tries.append(refused(state))
        if attempt == 1 and game.find(state, "RetryButton"):
            game.press("RetryButton")
    state = end_window(game, proxy, outcome)
    outcome.facts["tries"] = tries
    outcome.shown = "; again ".join(tries) if all(tries) else "the ranking"


def interim_journey(game, proxy, outcome):
    """The whole way home, every answer behind an interim one."""
    state = game.reach_home(draw=True)
    outcome.facts["home"] = state["scene"] == "Home"
    end_window(game, proxy, outcome)
    outcome.shown = refused(state) or "home, with its notice board"


def photo_journey(game, proxy, outcome):
    """A draw of the photo gacha, paid with the new player's free coins."""
    game.reach_home()
    game.close_notices()
    game.press("Menu/GachaButton")
    game.press("NormalGachaButton")
    game.drawing = True
    game.press("YesButton")
    game.run(60)
    game.drawing = False

    def settled(state):
        return (refusal_code(state) or game.find(state, "PhotoPanel/CloseButton") or
                (game.find(state, "NormalGachaButton") and "no word"))

    try:
        if game.until(settled, "the draw's end", 1200) == "no word":
            game.run(120)  # a word may come a moment after the window
    except AssertionError:
        pass
    state = game.state()
    outcome.longest_frame_s, outcome.longest_frame_wall_s, outcome.call_frame_s = game.longest_frames(
        proxy.rewritten)
    outcome.texts, outcome.buttons = texts(state), [button["path"] for button in state["buttons"]]
    revealed = bool(game.find(state, "PhotoPanel/CloseButton"))
    outcome.facts.update(refusal=refusal_code(state), revealed=revealed)
    outcome.shown = (refused(state) or ("the photo's reveal" if revealed else
                                        "the draw's window again, with no photo and no word"
                                        if game.find(state, "NormalGachaButton") else "still drawing"))


def home_journey(game, proxy, outcome):
    """Home, drawn, once its notice board is closed."""
    game.reach_home()
    game.drawing = True
    game.close_notices()
    state = end_window(game, proxy, outcome)
    overflows = [problem[:60] for problem in game.problems if "overflows" in problem]
    outcome.facts["overflows"] = overflows
    outcome.shown = refused(state) or f"home; {len(overflows)} texts over their boxes"


def shop_journey(game, proxy, outcome):
    """The shop's skills."""
    game.reach_home()
    game.close_notices()
    game.drawing = True
    game.press("Menu/ShopButton")
    game.run(60)
    state = end_window(game, proxy, outcome)
    word = next((text for text in texts(state) if NOTHING_FOR_SALE in text), "")
    outcome.facts["word"] = outcome.facts["refusal"] or word
    outcome.shown = refused(state) or (f"the shop, saying {word!r}" if word else "the shop, empty, with no word")


def play(build, rewrites, interim, journey):
    """Runs the journey against a proxy with these rewrites; gives its Outcome."""
    with hostile_proxy.HostileProxy(build, rewrites, interim) as proxy, tempfile.TemporaryDirectory() as profile:
        game = Game(build, proxy.address, Path(profile) / "profile")
        try:
            outcome = Outcome()
            try:
                journey(game, proxy, outcome)
            except Ended as ended:
                outcome.ended = outcome.shown = f"the game ended: {ended}"
            except AssertionError as stopped:  # the screen never offered what the journey looked for
                outcome.ended = outcome.shown = f"the journey stopped: {stopped}"
            outcome.peak_mb = max(game.peak, game.peak_mb())
            outcome.problems = game.problems
            return outcome
        finally:
            game.close()


@dataclass
class Attack:
    """One hostile answer and where the game uses it: `make` gives the proxy's rewrites, the interim answer and the
    journey, anew for each run."""

    name: str
    make: object


def notice_attack(lines):
    def make():
        rewrite = hostile_proxy.long_notice(lines)
        return {"GetTitleNews": rewrite}, b"", notice_journey(rewrite.body)

    return make


ATTACKS = {
    "notice_311_kB": Attack("a maintenance notice of 1,000 lines (311 kB)", notice_attack(1000)),
    "notice_1_87_MB": Attack("a maintenance notice of 6,000 lines (1.87 MB)", notice_attack(6000)),
    "ranking_100000_rows": Attack("a ranking of 100,000 rows (9.2 MB)", lambda: (
        {"GetLeaderboard": hostile_proxy.ranking_rows(100_000)}, b"", ranking_journey)),
    "brackets_15_MB": Attack("15 MB of [ as a ranking", lambda: (
        {"GetLeaderboard": hostile_proxy.brackets(15)}, b"", brackets_journey)),
    "early_hints": Attack("a 103 Early Hints before each answer", lambda: ({}, hostile_proxy.EARLY_HINTS,
                                                                          interim_journey)),
    "unknown_photo": Attack("a draw naming a photo the game lacks", lambda: (
        {"ExecuteServerScript": hostile_proxy.unknown_photo()}, b"", photo_journey)),
    "long_display_name": Attack("a display name of 10,000 characters", lambda: (
        {"GetPlayerProfile": hostile_proxy.long_display_name(10_000)}, b"", home_journey)),
    "catalog_without_prices": Attack("a catalog with no item for sale", lambda: (
        {"GetCatalogItems": hostile_proxy.catalog_without_prices()}, b"", shop_journey)),
}


def attack_game(build, attack):
    rewrites, interim, journey = attack.make()
    return play(build, rewrites, interim, journey)
