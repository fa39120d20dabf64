"""Kills the game at random moments of play, purchases, draws, claims, sales and placements, and checks each time that
it starts again with all that it had shown the player as done, and that each purchase was paid for and granted once, or
neither.

Each kill falls before a frame that the seed chooses, and the game starts on a fixed date, so that a seed replays the
same run against the service inside the game. By default a few kills on a fixed seed. MORVEX_KILLS=200
MORVEX_KILL_SEED=N runs a longer trial and prints its figures.
"""

import csv
import json
import os
import random
import re
import signal
import sqlite3
import subprocess
import time
import unittest
from pathlib import Path

from buttons import find_button
from programs import BUILD, ProgramTest
from purchases import BONUS, FOLDER, KINDS, LIVES, check_deal

NAME = "やまだはなこ"
NEW_ACCOUNT_COINS = 10
TABLES = Path(__file__).resolve().parents[2] / "content" / "tables"
# Those still held: a play uses skills up, and a sale photos. A continue is held once it has been used.
PRICES = {("Gacha", "Gacha"): 5, ("PhotoFolder", "PhotoFolder_12"): 5, ("Skill", "Skill001"): 1,
          ("Continue", "Continue"): 3}
# What a sold photo pays at most.
MOST_FOR_A_PHOTO = 3
MISSION_RECEIVED = 3
# Frames of game time, at 60 a second, within which a kill falls: during the start, and from home on.
KILL_WITHIN = {"start": 600, "home": 40000}
# The moments that end in telling the player something is done, the frames within which a kill then falls, and how
# often one does. A first clear and a sale are rare, so each always gets one.
MOMENTS = {"result": (150, 1), "claim": (8, 0.3), "draw": (300, 0.3), "sale": (6, 1), "placement": (6, 0.3),
           "purchase": (12, 0.3)}
# How often a player out of lives buys a refill rather than waits, and a player who spills buys a continue.
BUYS = {"refill": 0.5, "continue": 0.5}
SECONDS_BEFORE_A_LIFE = 20
SHORT_GAPS = 0.4
# The game sells no paid coins, so between two runs the player now and then has some, as if bought elsewhere: with
# too few free coins, a purchase then takes both kinds.
PAID_COINS = {"chance": 0.3, "without lives": 0.8, "amount": 5}
# The player record is stored with its field names shortened to "@" and a letter; these are the ones read here.
SHORT_NAMES = {"1": "gameMoney", "K": "StageClearMaxID", "L": "CharacterList", "M": "characterId", "N": "userStageDtoList", "O": "stageId", "P": "MCoinCount",
               "Q": "userPhotoDtoList", "R": "PhotoID", "S": "PhotoCount", "T": "FolderMaxNum", "U": "LastStamina"}


def rank_scores():
    """The rank's medal pays at every play that ends with at least its score: the least of any rank, for each stage."""
    with open(TABLES / "clear_bonus.csv", newline="") as table:
        rows = csv.reader(table)
        header = next(rows)
        next(rows)  # where the table comes from
        first_rank = header.index("clearBonus_4") + 1
        return {int(row[0]): min(int(score) for score in row[first_rank:] if score) for row in rows}


RANK_SCORES = rank_scores()


class Killed(Exception):
    """The game ended under a command: it was killed."""


class Game:
    """One run of morvex-drive, spoken to line by line. It is killed before the frame that `kill_within` chose."""

    def __init__(self, profile, seed, service, environment, log):
        command = [BUILD / "morvex-drive", "--profile", profile, "--seed", seed, "--replay-date"]
        command += ["--service", service] if service else []
        self.process = subprocess.Popen([str(word) for word in command], text=True, env=environment,
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=log)
        self.problems = []
        self.frames_left = None  # before the kill
        self.frames_run = 0

    def kill_within(self, frames, luck):
        """Chooses a frame among the next ones, unless the kill falls sooner already."""
        frames = luck.randint(0, frames)
        if self.frames_left is None or frames < self.frames_left:
            self.frames_left = frames

    def send(self, line):
        cost = int(line.split()[1]) if line.startswith("frames ") else 1 if line.split()[0] in FRAME_COMMANDS else 0
        if self.frames_left is not None and cost > self.frames_left:
            if line.startswith("frames ") and self.frames_left > 0:
                self.send(f"frames {self.frames_left}")
            self.kill()
            self.ended()
        if self.frames_left is not None:
            self.frames_left -= cost
        self.frames_run += cost
        try:
            print(line, file=self.process.stdin, flush=True)
            answer = self.process.stdout.readline()
        except (BrokenPipeError, OSError):
            answer = ""
        if not answer.endswith("\n"):  # nothing, or a line cut off as the game ended
            self.ended()
        answer = json.loads(answer)
        if "error" in answer:
            raise AssertionError(f"{line}: {answer['error']}")
        self.problems += answer.get("problems", [])
        return answer

    def state(self):
        return self.send("state")

    def frames(self, count):
        self.send(f"frames {count}")

    def seconds(self, duration):
        self.frames(round(duration * 60))

    find = staticmethod(find_button)

    def until(self, condition, what, limit=60):
        for _ in range(round(limit * 10)):
            state = self.state()
            if result := condition(state):
                return result
            self.frames(6)
        raise AssertionError(f"waited in vain for {what}; the scene {state['scene']} offers "
                             f"{[button['path'] for button in state['buttons']]}")

    def press(self, name, limit=30, after=2):
        """Taps the button, and lets `after` frames run."""
        button = self.until(lambda state: self.find(state, name), f"the button {name}", limit)
        self.send(f"down {button['x']} {button['y']}")
        self.send("up")
        self.frames(after)

    def sees(self, words):
        return any(words in text["text"] for text in self.state()["texts"])

    def settle(self):
        self.seconds(1.5)

    def ended(self):
        """Only a kill may end the game: a game that ends by itself has failed."""
        if self.process.wait() != -signal.SIGKILL:
            raise AssertionError(f"the game ended by itself, with {self.process.returncode}")
        raise Killed

    def kill(self):
        self.process.send_signal(signal.SIGKILL)

    def end(self):
        self.kill()
        self.wait()

    def wait(self):
        self.process.wait()
        for pipe in (self.process.stdin, self.process.stdout):
            try:
                pipe.close()
            except BrokenPipeError:
                pass


FRAME_COMMANDS = {"down", "move", "up", "type"}


class Service:
    """What the service's file holds, read without a lock while the game may still be writing it."""

    def __init__(self, file):
        self.file = file

    def read(self):
        if not self.file.exists():
            return None
        with sqlite3.connect(f"file:{self.file}?mode=ro", uri=True) as database:
            if not database.execute("SELECT count(*) FROM accounts").fetchone()[0]:
                return None
            balances = dict(database.execute("SELECT currency, amount FROM balances WHERE account = 1"))
            items = {(catalog, item): uses for catalog, item, uses in
                     database.execute("SELECT catalog, item_id, uses FROM items WHERE account = 1")}
            data = {key: decoded(value) for key, value in
                    database.execute("SELECT key, value FROM user_data WHERE account = 1")}
            balances.setdefault("WM", 0)
        database.close()
        return Holdings(balances, items, data)

    def give_paid_coins(self, amount):
        with sqlite3.connect(self.file, timeout=30) as database:
            database.execute("INSERT INTO balances (account, currency, amount) VALUES (1, 'MC', ?) "
                             "ON CONFLICT (account, currency) DO UPDATE SET amount = amount + excluded.amount", (amount,))
        database.close()

    def set_coins(self, free, paid):
        with sqlite3.connect(self.file, timeout=30) as database:
            database.executemany("REPLACE INTO balances (account, currency, amount) VALUES (1, ?, ?)",
                                 [("MF", free), ("MC", paid)])
        database.close()

    def set_game_money(self, amount):
        """In the player record that the service keeps, which the next start reads."""
        with sqlite3.connect(self.file, timeout=30) as database:
            (record,) = database.execute("SELECT value FROM user_data WHERE account = 1 AND key = 'userSave'").fetchone()
            database.execute("UPDATE user_data SET value = ? WHERE account = 1 AND key = 'userSave'",
                             (re.sub(r"@1:-?\d+", f"@1:{amount}", record),))
        database.close()


def decoded(value):
    return json.loads(re.sub(r"@([1-9A-U])(?=:)", lambda token: '"{}"'.format(SHORT_NAMES.get(token[1], token[0])), value))


class Holdings:
    def __init__(self, balances, items, data):
        self.working_coins = balances.pop("WM")
        self.balances = balances
        self.coins = sum(balances.values())
        self.items = items
        user = data.get("userSave", {})
        self.cleared = user.get("StageClearMaxID", 1) - 1
        self.capacity = user.get("FolderMaxNum", FOLDER["start"])
        self.lives = user.get("LastStamina", 5)
        self.game_money = user.get("gameMoney")
        self.characters = sorted(character["characterId"] for character in user.get("CharacterList", []))
        self.medals = sum(stage["MCoinCount"] for stage in data.get("userStagePath", {}).get("userStageDtoList", []))
        counts = [photo["PhotoCount"] for photo in data.get("userPhotoPath", {}).get("userPhotoDtoList", [])]
        self.drawn = sum(counts)
        self.bonuses = sum(count // BONUS["copies"] for count in counts)
        self.claimed = sum(mission["status"] == MISSION_RECEIVED
                           for mission in data.get("userMissionPath", {}).get("userMissionDtoList", []))

    def held(self, catalog, item=None):
        return sum(uses for (held_catalog, held_item), uses in self.items.items()
                   if held_catalog == catalog and item in (None, held_item))

    def photos(self):
        return self.held("MorvexPhoto")

    def extensions(self):
        return self.held("PhotoFolder")

    def sold(self):
        return self.drawn - self.photos()

    def spent(self):
        return sum(price * self.held(*item) for item, price in PRICES.items()) + PRICES["Gacha", "Gacha"] * self.drawn

    def earned(self, plays):
        """Each of a stage's first three medals pays one coin once, every tenth copy of a photo pays a bonus, the rank's
        medal may have paid one at each of those plays, and a photo sold pays for its rarity."""
        return self.medals + BONUS["coins"] * self.bonuses + plays + MOST_FOR_A_PHOTO * self.sold()

    def __repr__(self):
        return str(vars(self))


class Player:
    """Plays by touch as a person would: at home it buys a skill, draws a photo, extends the folder, sells a photo,
    puts one in a slot, claims a mission or plays a stage of the first area, well or letting the heap spill; it buys a
    continue when one is offered and a refill when no life is left, now and then. It notes what the game showed as
    done, which the service must have by the next start, judges each purchase, and now and then has the game killed at
    such a moment."""

    def __init__(self, game, luck, service, judge=None):
        self.game, self.luck = game, luck
        self.service = service
        self.skill_set = False
        self.moment = None  # what the player was doing when a kill fell, if it was one of the moments
        self.sale = None  # what the service must hold at the next start if a kill cuts the sale short
        # The purchase that has not yet been judged: its kind, what the service held before it, and whether its grant
        # has been used.
        self.deal = None
        self.judge = judge
        self.seen = {"skills": 0, "photos": 0, "extensions": 0, "sales": 0, "placements": 0, "claims": 0,
                     "cleared": 0, "rank plays": 0, "skill plays": 0, "paid coins": 0, "purchases of both kinds": 0,
                     "refills": 0, "continues": 0, "purchases judged": 0, "purchases granted": 0}

    def may_kill(self, moment):
        self.moment = moment
        frames, chance = MOMENTS[moment]
        if self.luck.random() < chance:
            self.game.kill_within(frames, self.luck)

    def buy(self, kind, moment="purchase"):
        """Says yes to a purchase, and notes whether it takes both kinds of coins. The kill may fall in any frame from
        the one of the yes on."""
        kind = KINDS[kind]
        self.end_deal()
        held = self.service.read()
        free, paid = held.balances.get("MF", 0), held.balances.get("MC", 0)
        both = free < kind.price <= free + paid
        self.seen["purchases of both kinds"] += both
        self.deal = [kind, held, False]
        self.game.press(kind.yes, after=0)
        self.may_kill(moment)
        if both:
            self.moment = "purchase of both kinds"

    def end_deal(self):
        """Judges the last purchase by what the service holds now: at home after it, or at the next start."""
        if self.deal and self.judge:
            kind, before, used = self.deal
            granted = self.judge(kind, before, self.service.read(), used)
            self.seen["purchases judged"] += 1
            self.seen["purchases granted"] += granted
            self.seen["refills"] += granted and kind.name == "lives refill"
        self.deal = None

    def can_pay(self, kind):
        return self.service.read().coins >= KINDS[kind].price

    def reach_home(self, out_of_lives="wait"):
        """With no life left the player waits for one, in a run an hour later; or stays, to buy a refill."""
        game = self.game
        for _ in range(400):
            state = game.state()
            names = {button["path"].rsplit("/", 1)[-1] for button in state["buttons"]}
            if state["scene"] == "Home" and "Stage1" in names and "CloseButton" not in names:
                game.settle()
                if not any(button["path"].endswith("CloseButton") for button in game.state()["buttons"]):
                    return self.end_deal()
            elif "NameField" in names:
                game.press("NameField")
                game.send(f"type {NAME}")
                game.press("NameOkButton")
            elif "RecoverButton" in names and out_of_lives == "stay":
                game.settle()
                return
            elif "RecoverButton" in names:
                game.settle()
                self.end_deal()
                if self.luck.random() < BUYS["refill"] and self.can_pay("lives refill"):
                    self.refill()
                else:  # wait for them
                    game.kill()  # and start again an hour later
            elif "SkipButton" in names:
                game.press("SkipButton")
            elif state["scene"] == "Mission" and "HomeButton" in names and "CloseButton" not in names:
                game.press("HomeButton")
            elif state["scene"] != "Home" and "StartButton" in names:
                game.press("StartButton")
            elif state["scene"] != "Home" and "BackButton" in names:  # a tap lost in a window's closing
                game.press("BackButton")
            elif "CloseButton" in names:
                game.press("CloseButton")
            game.seconds(0.5)
        raise AssertionError(f"never reached home; the scene {state['scene']} offers {sorted(names)}")

    def refill(self):
        """From the panel that says no life is left, or from the hearts at home, after a spill if they are full."""
        game = self.game
        if not game.find(game.state(), "RecoverButton"):
            if not self.can_pay("lives refill"):
                return
            if self.service.read().lives == LIVES:
                self.spill()
                if self.service.read().lives == LIVES or game.find(game.state(), "RecoverButton"):
                    return
            game.press("Header/LifeButton")
        else:
            game.press("RecoverButton")
        game.press("LifePanel/McoinButton")
        self.buy("lives refill")
        game.until(lambda state: game.find(state, "LifePop/CloseButton"), "the refill")
        game.press("LifePop/CloseButton")
        self.reach_home()

    def act(self):
        # Skills are cheap and would take every coin before a draw could be paid for.
        actions = {"buy_skill": 1, "draw": 3, "extend": 1, "sell": 1, "place": 1, "claim": 1, "play": 6, "spill": 3,
                   "refill": 1}
        self.moment = self.sale = None
        getattr(self, self.luck.choices(list(actions), list(actions.values()))[0])()

    def buy_skill(self):
        game = self.game
        game.press("Menu/ShopButton")
        game.press("Skill001")
        self.buy("skill")
        outcome = game.until(lambda state: game.find(state, "ResultPanel/CloseButton")
                             or game.find(state, "ShopMcoinPop/CloseButton"), "the purchase")
        if "ResultPanel" in outcome["path"] and game.sees("購入しました"):
            self.seen["skills"] += 1
        game.press(outcome["path"])
        game.press("BackButton")
        self.reach_home()

    def draw(self):
        game = self.game
        game.press("Menu/GachaButton")
        game.press("NormalGachaButton")
        game.settle()
        if not game.find(game.state(), "YesButton"):  # the folder is full
            return self.leave("GachaPanel/CloseButton")
        self.buy("photo draw", "draw")
        outcome = game.until(lambda state: game.find(state, "PhotoPanel/CloseButton")
                             or game.find(state, "GachaPop/CloseButton"), "the draw")
        if "PhotoPanel" in outcome["path"]:
            self.seen["photos"] += 1
        game.press(outcome["path"])
        self.leave("GachaPanel/CloseButton")

    def extend(self):
        game = self.game
        game.press("Menu/CollectionButton")
        game.press("ExtensionFolderButton")
        game.settle()
        if game.find(game.state(), "YesButton"):
            self.buy("folder extension")
            game.until(lambda state: game.find(state, "CollectionPop/CloseButton"), "the extension")
            if game.sees("/" + str(FOLDER["start"] + FOLDER["step"] * (self.seen["extensions"] + 1))):
                self.seen["extensions"] += 1
            game.press("CollectionPop/CloseButton")
        self.leave("CollectionPanel/CloseButton")

    def sell(self):
        game = self.game
        game.press("Menu/CollectionButton")
        game.settle()
        if not self.tiles():
            return self.leave("CollectionPanel/CloseButton")
        game.press("MenuButton")
        game.press("SaleButton")
        game.press(self.luck.choice(self.tiles()))
        game.press("BuyButton")
        before = self.service.read()
        # A sale's calls take a frame each, so a kill may fall between any two of them.
        game.press("YesButton", after=0)
        # The copy goes, and pays at least one coin.
        self.sale = {"photos": before.photos() - 1, "coins": before.coins + 1}
        self.may_kill("sale")
        game.until(lambda state: game.sees("写真をMコインに換えました"), "the sale")
        self.seen["sales"] += 1
        self.leave("CollectionPanel/CloseButton")

    def place(self):
        game = self.game
        game.press("Menu/CollectionButton")
        game.settle()
        if self.tiles():
            game.press(f"Slot{self.luck.randint(1, 3)}/SlotButton")
            game.press(self.luck.choice(self.tiles()))
            self.may_kill("placement")
            game.settle()
            self.seen["placements"] += 1
        self.leave("CollectionPanel/CloseButton")

    def tiles(self):
        """The photos in the folder's view."""
        return sorted({button["path"].rsplit("/", 1)[-1] for button in self.game.state()["buttons"]
                       if re.search(r"/Photo\d{3}$", button["path"])})

    def claim(self):
        game = self.game
        game.press("Menu/MissionButton")
        game.settle()
        if game.find(game.state(), "ReceiveButton"):
            game.press("ReceiveButton")
            self.may_kill("claim")
            game.press("RewardPopup/Panel/CloseButton")
            self.seen["claims"] += 1
        game.press("HomeButton")
        self.reach_home()

    def leave(self, close):
        self.game.press(close)
        self.reach_home()

    def spill(self):
        """Plays without a chain until the heap spills: the continue is offered, or a life is lost."""
        self.play(chains=False)

    def play(self, chains=True):
        game = self.game
        stage = min(10, self.luck.randint(1, self.seen["cleared"] + 1))
        game.press(f"Stage{stage}")
        if not self.begin_play():
            # A stage that demands a skill turns the player away until one is set; the first held one is.
            game.press("AttentionSkillPanel/CloseButton")
            game.settle()  # a tap while the notice closes is lost
            game.press("ChangeSkillButton")
            game.press("RightArrow")
            self.skill_set = True
            game.press("SkillPanel/BackButton")
            if not self.begin_play():
                game.press("AttentionSkillPanel/CloseButton")
                return self.leave("StagePanel/CloseButton")
        # Until its score is seen, a play may have paid the rank's medal.
        self.seen["rank plays"] += 1
        # Once the player has set a skill, a play may use one up.
        self.seen["skill plays"] += self.skill_set
        while True:
            # A cleared play stays in its state while the result slip is shown.
            while (state := game.state())["play"] and state["play"]["state"] == "GAME" and not state["play"]["cleared"]:
                chain = longest_chain(state["blocks"]) if chains else []
                if chain:
                    game.send("down {} {}".format(*chain[0]))
                    for point in chain[1:]:
                        game.send("move {} {}".format(*point))
                    game.send("up")
                game.seconds(0.4)
            # A play lost after its last continue goes home by itself.
            outcome = game.until(lambda state: game.find(state, "HomeButton") or game.find(state, "GiveUpButton")
                                 or state["scene"] != "Main" and {"path": "home"}, "the end of the play", 120)
            if "ContinuePanel" not in outcome["path"]:
                break
            if not (self.luck.random() < BUYS["continue"] and self.can_pay("continue") and self.buy_continue()):
                break
        if (final := game.state()["play"]) and final["score"] < RANK_SCORES[stage]:
            self.seen["rank plays"] -= 1
        if outcome["path"] == "home":
            pass
        elif outcome["path"].endswith("GiveUpButton"):
            game.press("GiveUpButton")
        else:
            # The result shows the clear: from now on it has to be there.
            if final and final["cleared"] and stage > self.seen["cleared"]:
                self.seen["cleared"] = stage
                self.may_kill("result")
            game.settle()
            game.press("HomeButton")
        self.reach_home()

    def buy_continue(self):
        """True once the play goes on with a continue bought."""
        game = self.game
        game.press("ContinuePanel/McoinButton")
        self.buy("continue")
        outcome = game.until(lambda state: game.find(state, "ContinuePop/CloseButton"), "the continue")
        going_on = not outcome["path"].endswith("ShortOfCoins/CloseButton")
        game.press(outcome["path"], after=0)
        # Once the press has landed, the play goes on with the continue, even if a kill falls next.
        self.deal[2] = going_on
        self.seen["continues"] += going_on
        game.frames(2)
        self.end_deal()
        return going_on

    def begin_play(self):
        """Presses the play button: true once the play has begun, false if the stage turns the player away."""
        game = self.game
        game.press("PlayButton")
        return game.until(lambda state: "play" if state["play"] and state["play"]["state"] == "GAME"
                          else "away" if game.find(state, "AttentionSkillPanel/CloseButton") else None,
                          "the play") == "play"


def longest_chain(blocks, reach=130):
    """The longest path through touching blocks of one kind that a finger can draw, as points. A link between two
    standard blocks reaches 140 pixels; the heap shifts a little while the chain is drawn."""
    landed = [block for block in blocks if block["landed"] and block["type"] == 1]
    best = []
    for start in landed:
        path = [start]
        while True:
            last = path[-1]
            near = [block for block in landed if block["kind"] == start["kind"] and block not in path
                    and (block["x"] - last["x"]) ** 2 + (block["y"] - last["y"]) ** 2 < reach ** 2]
            if not near:
                break
            path.append(min(near, key=lambda block: (block["x"] - last["x"]) ** 2 + (block["y"] - last["y"]) ** 2))
        if len(path) > len(best):
            best = path
    return [(round(block["x"]), round(block["y"])) for block in best] if len(best) >= 3 else []


class KillTest(ProgramTest):
    kills = int(os.environ.get("MORVEX_KILLS", 8))
    seed = int(os.environ.get("MORVEX_KILL_SEED", 1))

    def test_with_the_service_inside_the_game(self):
        self.trial(None, Service(self.profile / "service.db"))

    def test_with_a_server(self):
        server = self.start(BUILD / "morvex-server", "--db", self.folder / "server.db", "--port", 0,
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        address = server.stdout.readline().split()[-1]
        self.trial(address, Service(self.folder / "server.db"))

    def trial(self, address, service):
        luck = random.Random(self.seed)
        player = Player(None, luck, service, judge=lambda *deal: check_deal(self, *deal))
        figures = {"kills": 0, "at the start": 0, "at moments": {}, "starts": 0, "frames": 0, "seconds": 0.0}
        clock = 0
        out_of_lives = False
        began = time.monotonic()
        with open(self.folder / "game.log", "a") as log:
            for kill in range(self.kills):
                game = Game(self.profile, self.seed * 1000 + kill, address, self.environment, log)
                player.game, player.moment = game, None
                try:
                    # Mostly an hour passes between two runs, in which the lives come back; but not before a refill
                    # that a kill cut short is judged, nor now and then, so that a player runs out of lives and, more
                    # often than not, meets the offer of a refill when none is left.
                    short = (player.deal and player.deal[0].needs_no_lives or luck.random() < SHORT_GAPS
                             or out_of_lives and luck.random() < PAID_COINS["without lives"])
                    clock += SECONDS_BEFORE_A_LIFE if short else 3600
                    game.send(f"clock {clock}")
                    if luck.random() < 0.2:
                        game.kill_within(KILL_WITHIN["start"], luck)
                        figures["at the start"] += 1
                    player.reach_home()
                    figures["starts"] += 1
                    self.check_home(game, service.read(), player)
                    game.kill_within(KILL_WITHIN["home"], luck)
                    while True:
                        player.act()
                except Killed:
                    if player.moment:
                        figures["at moments"][player.moment] = figures["at moments"].get(player.moment, 0) + 1
                game.wait()
                figures["kills"] += 1
                figures["frames"] += game.frames_run
                self.assertEqual(game.problems, [])
                held = service.read()
                self.check_confirmed(held, player)
                out_of_lives = held is not None and held.lives == 0
                chance = PAID_COINS["without lives"] if out_of_lives else PAID_COINS["chance"]
                if held and not player.deal and luck.random() < chance:
                    service.give_paid_coins(PAID_COINS["amount"])
                    player.seen["paid coins"] += PAID_COINS["amount"]
            for attempt in range(3):
                game = player.game = Game(self.profile, attempt, address, self.environment, log)
                try:
                    clock += 3600
                    game.send(f"clock {clock}")
                    player.reach_home()
                    self.check_home(game, service.read(), player)
                    break
                except Killed:
                    game.wait()
            game.end()
        self.assertEqual(game.problems, [])
        self.assertEqual(sorted(path.name for path in self.profile.iterdir() if "damaged" in path.name), [])
        figures["seconds"] = round(time.monotonic() - began)
        print(f"\n{'server' if address else 'in-game service'}: {figures}, {player.seen}, {service.read()}")

    def check_confirmed(self, held, player):
        """Whatever the game had shown as done is in the service's file."""
        if held is None:
            return
        self.assertGreaterEqual(held.drawn, player.seen["photos"], held)
        self.assertGreaterEqual(held.extensions(), player.seen["extensions"], held)
        self.assertGreaterEqual(held.cleared, player.seen["cleared"], held)
        self.assertGreaterEqual(held.claimed, player.seen["claims"], held)
        self.assertGreaterEqual(held.held("Skill") + player.seen["skill plays"], player.seen["skills"], held)
        self.assertLessEqual(held.held("Gacha"), 1, "a ticket is bought only when none is left")

    def check_home(self, game, held, player):
        """Back at home, the game shows what the service holds, and every payment has had its grant."""
        self.check_confirmed(held, player)
        if held is None:
            return
        coins = next(text["text"] for text in game.state()["texts"] if text["path"].endswith("/Mcoin/Text"))
        self.assertEqual(int(coins), held.coins)
        self.assertEqual(held.capacity, min(FOLDER["most"], FOLDER["start"] + FOLDER["step"] * held.extensions()), held)
        self.assertGreaterEqual(held.drawn, held.photos(), held)
        self.assertEqual(held.working_coins, 0, f"a loan of working coins is left: {held}")
        if player.sale:
            self.assertEqual(held.photos(), player.sale["photos"], f"a sale was left unfinished: {held}")
            self.assertGreaterEqual(held.coins, player.sale["coins"], f"a photo sold was not paid for: {held}")
            player.sale = None
        self.assertLessEqual(held.coins, NEW_ACCOUNT_COINS + player.seen["paid coins"]
                             + held.earned(player.seen["rank plays"]) - held.spent()
                             - KINDS["lives refill"].price * player.seen["refills"], f"paid out twice: {held}")


if __name__ == "__main__":
    unittest.main()
