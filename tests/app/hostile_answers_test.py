"""The whole game against a server that answers one of its calls as a hostile one would, through a proxy in front of a
real morvex-server: whatever comes within the bytes that the game reads, it keeps within its memory, draws each frame
without a stall, and shows the player a sound screen where the answer is used.

    hostile_answers_test.py BUILD [HostileAnswers.test_...]
"""

import sys
import unittest
from pathlib import Path

BUILD = Path(sys.argv.pop(1)).resolve()

import hostile_play  # noqa: E402

# The game's budget, with every voice heard.
MOST_MB = 150
# A frame that stalls the game. It promises 100 ms a frame, which `tools/server_trial.py --game` shows against these
# answers (some 40 to 65 ms of the main thread's time, of which the driver's shot takes 35); with fifteen tests at once a
# frame here took up to 87 ms of it. So a test on a busy machine holds a frame to five times that promise, which every
# stall of these answers went far past: 1.1 s for the notice of 311 kB, 6.2 s for 1.87 MB, 1.5 s for the ranking.
MOST_FRAME_S = 0.5


def as_played(build):
    """Whether the build is the game as it is played: under the sanitizers it starts at some 600 MB and draws a frame
    in 70 to 95 ms, so there only what the player sees is held."""
    cache = build / "CMakeCache.txt"
    return not cache.exists() or "CMAKE_BUILD_TYPE:STRING=Release" in cache.read_text()


class HostileAnswers(unittest.TestCase):
    def attack(self, key):
        attack = hostile_play.ATTACKS[key]
        outcome = hostile_play.attack_game(BUILD, attack)
        what = f"{attack.name}: {outcome.shown}"
        print(f"{attack.name}: peak {outcome.peak_mb:.0f} MB, longest frame {outcome.longest_frame_s * 1000:.0f} ms "
              f"({outcome.longest_frame_wall_s * 1000:.0f} ms of wall time), "
              f"the call's frame {outcome.call_frame_s * 1000:.0f} ms", file=sys.stderr)
        self.assertEqual(outcome.ended, "", what)
        if as_played(BUILD):
            self.assertLess(outcome.peak_mb, MOST_MB, what)
            self.assertLess(outcome.longest_frame_s, MOST_FRAME_S, what)
        return outcome, what

    def test_a_long_notice_is_cut_to_what_its_board_shows_and_says_so(self):
        for key in ("notice_311_kB", "notice_1_87_MB"):
            with self.subTest(key):
                outcome, what = self.attack(key)
                shown, sent = outcome.facts["notice"], outcome.facts["sent"]
                self.assertEqual(shown[:300], sent[:300], what)
                self.assertLess(len(shown), len(sent), what)
                self.assertFalse(sent.startswith(shown), f"{what}: cut with no mark")

    def test_a_ranking_of_more_rows_than_asked_shows_the_hundred_asked_for(self):
        outcome, what = self.attack("ranking_100000_rows")
        self.assertEqual(outcome.facts["refusal"], "", what)
        self.assertTrue(outcome.facts["scrolled_to_the_end"], what)
        self.assertEqual(outcome.facts["last_rank"], "100", what)

    def test_brackets_too_deep_give_the_error_panel_and_its_retry_each_time(self):
        outcome, what = self.attack("brackets_15_MB")
        self.assertEqual(len(outcome.facts["tries"]), 2, what)
        for shown in outcome.facts["tries"]:
            self.assertRegex(shown, r"\Aa refusal: .+, with its retry\Z", what)

    def test_an_interim_answer_before_each_answer_is_passed_over(self):
        outcome, what = self.attack("early_hints")
        self.assertTrue(outcome.facts["home"], what)
        self.assertEqual(outcome.facts["refusal"], "", what)

    def test_a_draw_that_names_an_unknown_photo_is_refused_in_words(self):
        outcome, what = self.attack("unknown_photo")
        self.assertFalse(outcome.facts["revealed"], what)
        self.assertRegex(outcome.facts["refusal"], hostile_play.REFUSAL_CODE, what)

    def test_a_long_display_name_is_kept_to_its_box(self):
        outcome, what = self.attack("long_display_name")
        self.assertEqual(outcome.facts["overflows"], [], what)

    def test_a_catalog_with_nothing_for_sale_says_so(self):
        outcome, what = self.attack("catalog_without_prices")
        self.assertNotEqual(outcome.facts["word"], "", what)


if __name__ == "__main__":
    unittest.main()
