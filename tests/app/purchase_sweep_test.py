"""Kills the game in each of the first frames after the player says yes to a purchase, for every kind of purchase, with
free coins alone and with both kinds, and checks at the next start that the service took the price and the player
holds the grant or has used it, once, or that nothing was taken and nothing granted.

    purchase_sweep_test.py BUILD [Sweep.test_folder_with_both_kinds ...]

MORVEX_SWEEP_SERVER=1 sweeps against a morvex-server as well.
"""

import contextlib
import json
import os
import subprocess
import unittest

from kill_test import BUILD, Game, Player, ProgramTest, Service
from purchases import CHARACTER_DRAW, KINDS, check_deal

FRAMES = 12
# The wall clock moves on by this much between two runs: less than the ten minutes in which a life comes back.
SECONDS_BETWEEN_RUNS = 20


class Sweep(ProgramTest):
    """One new player, who makes the same purchase again and again, killed each time a frame later."""

    def sweep(self, kind, both_kinds):
        self.run_sweep(kind, both_kinds, None, Service(self.profile / "service.db"))
        if os.environ.get("MORVEX_SWEEP_SERVER"):
            self.profile = self.folder / "server profile"
            server = self.start(BUILD / "morvex-server", "--db", self.folder / "server.db", "--port", 0,
                                stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
            self.run_sweep(kind, both_kinds, server.stdout.readline().split()[-1], Service(self.folder / "server.db"))

    def run_sweep(self, kind, both_kinds, address, service):
        with open(self.folder / "game.log", "a") as log:
            self.runs = 0
            with self.running(address, log):
                pass  # the account is made
            for frame in range(FRAMES):
                with self.subTest(kind=kind.name, both_kinds=both_kinds, frame=frame):
                    self.prepare(kind, service)
                    with self.running(address, log) as game:
                        self.fund(service, kind, both_kinds)
                        before = service.read()
                        kind.ask(game)
                        game.press(kind.yes, after=0)
                        if frame:
                            game.frames(frame)
                    with self.running(address, log) as game:
                        check_deal(self, kind, before, service.read())
                        self.assertEqual(game.problems, [])

    @contextlib.contextmanager
    def running(self, address, log):
        """A run of the game, killed at the end of the block, however it ends."""
        game = Game(self.profile, self.runs, address, self.environment, log)
        try:
            self.begin(game)
            yield game
        finally:
            game.end()

    def begin(self, game):
        """Brings the game home, where the start has settled what the last run left."""
        self.runs += 1
        game.send(f"clock {SECONDS_BETWEEN_RUNS * self.runs}")
        Player(game, None, None).reach_home(out_of_lives="stay")
        game.settle()

    def prepare(self, kind, service):
        """Between two runs. A refill is sold to a player with no life left."""
        if kind.needs_no_lives:
            preferences = self.profile / "preferences.json"
            stored = json.loads(preferences.read_text())
            stored.update({"Stamina": "0", "StaminaRecoveryTime": "600"})
            stored.pop("LastAccessTime", None)
            preferences.write_text(json.dumps(stored))
        if kind.paid_in_money:
            service.set_game_money(CHARACTER_DRAW)

    def fund(self, service, kind, both_kinds):
        if kind.paid_in_money:
            return
        # With both kinds the free coins fall short by one and the paid ones make it up.
        free = kind.price - 1 if both_kinds else kind.price
        service.set_coins(free=free, paid=kind.price - free + 1)

def sweeps():
    """A test for each kind and way of paying, so that they run side by side."""
    for kind in KINDS.values():
        for both_kinds in (False, True) if not kind.paid_in_money else (False,):
            name = kind.name.replace(" ", "_") + ("" if kind.paid_in_money else
                                                  "_with_both_kinds" if both_kinds else "_with_free_coins")
            setattr(Sweep, "test_" + name, lambda self, kind=kind, both=both_kinds: self.sweep(kind, both))


sweeps()

if __name__ == "__main__":
    unittest.main()
