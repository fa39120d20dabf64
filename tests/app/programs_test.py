"""The window, the driver's pipe and the command lines, tried on the sandbox scene."""

import shutil
import subprocess
import unittest

from PIL import Image, ImageChops, ImageGrab, ImageStat

from programs import BUILD, PATIENCE, HangingUpDisplay, ProgramTest, WindowTest, wait_for

SANDBOX = BUILD / "sandbox"
KIT_WINDOW = (60, 360, 580, 720)
HEAP = (0, 900, 640, 1136)
# On a busy machine the error box came at most 0.41 s after the start in the release build and 0.76 s under the
# sanitizers; a try that fails costs 0.2 s more, and five that fail 1.2 s in all.
BOX_PATIENCE = 10


def button(state, name):
    return next(seen for seen in state["buttons"] if seen["path"].endswith("/" + name))


def texts(state):
    return [seen["text"] for seen in state["texts"]]


class DriverTest(ProgramTest):
    def drive(self, commands, seed=1):
        return self.answers(commands, SANDBOX, "drive", "--profile", self.profile, "--seed", seed)

    def test_touches_and_typing_reach_the_widgets(self):
        state = self.drive(["frames 30", "state"])[-1]
        self.assertEqual((state["scene"], state["frame"], state["play"], state["problems"]), ("Sandbox", 30, None, []))
        self.assertEqual(button(state, "YesButton")["label"], "はい")

        def tap(name):
            return ["down {x} {y}".format(**button(state, name)), "up"]

        *_, pressed, _, _, _, closed = self.drive(
            ["frames 30", *tap("YesButton"), *tap("Field"), "type 定時 退社", "state", *tap("CloseButton"), "frames 10", "state"])
        self.assertLessEqual({"押されました。", "定時 退社"}, set(texts(pressed)))
        self.assertEqual(pressed["sounds"], ["Sounds/Slot/Click"])
        self.assertEqual(closed["buttons"], [])

    def test_a_seed_decides_the_run(self):
        commands = ["frames 40", "state", "down 100 100", "move 300 900", "up", "frames 200", "state"]
        self.assertEqual(self.drive(commands, seed=7), self.drive(commands, seed=7))
        self.assertNotEqual(self.drive(commands, seed=7), self.drive(commands, seed=8))

    def test_a_bad_command_gets_an_error_and_does_nothing(self):
        bad = ["", "dance", "frames", "frames -1", "frames 1 2", "frames 1.5", "down 1", "move nan 1", "up now", "type",
               "clock soon", "fail 1", "offline maybe", f"shot {self.folder}/nowhere/shot.png"]
        *errors, state, farewell = self.drive([*bad, "state", "quit", "state"])
        self.assertEqual([list(answer) for answer in errors], [["error"]] * len(bad))
        self.assertEqual((state["frame"], farewell), (0, {"ok": True}))


class CommandLineTest(ProgramTest):
    def assert_refuses(self, reason, *command):
        result = self.run_to_end(*command, "--profile", self.profile)
        self.assertNotEqual(result.returncode, 0)
        self.assertRegex(result.stderr, rf"\Amorvex[^\n]*{reason}[^\n]*\n\Z")

    def test_help_and_version(self):
        for program in ("morvex", "morvex-drive"):
            self.assertIn("--profile", self.run_to_end(BUILD / program, "--help").stdout)
            self.assertRegex(self.run_to_end(BUILD / program, "--version").stdout, rf"^{program} \d+\.\d+\.\d+$")

    def test_what_cannot_start_says_why_in_one_line(self):
        self.assert_refuses("display", BUILD / "morvex")
        self.assert_refuses("--stage", BUILD / "morvex-drive", "--stage", 152)

        (self.folder / "elsewhere").mkdir()
        self.assert_refuses("data folder", shutil.copy(BUILD / "morvex-drive", self.folder / "elsewhere"))

        first = self.start(SANDBOX, "drive", "--profile", self.profile, stdin=subprocess.PIPE, stdout=subprocess.PIPE)
        print("state", file=first.stdin, flush=True)
        first.stdout.readline()
        self.assert_refuses("another", BUILD / "morvex-drive")
        first.communicate()

        (self.profile / "settings.json").write_text('{"developer": "yes"}')
        self.assert_refuses("developer", BUILD / "morvex-drive")


class RealWindowTest(WindowTest):
    def test_the_window_shows_what_the_driver_shows_and_takes_a_click(self):
        shot = self.folder / "shot.png"
        state = self.answers(["frames 300", f"shot {shot}", "state"], SANDBOX, "drive", "--profile", self.profile)[-1]
        expected = Image.open(shot).convert("RGB")
        self.assertEqual(expected.size, (640, 1136))

        game = self.start(SANDBOX, "play", "--profile", self.profile, stderr=subprocess.PIPE)
        self.find_window(game)

        def shows_the_kit_window():
            return max(ImageStat.Stat(ImageChops.difference(self.picture(), expected).crop(KIT_WINDOW)).mean) < 1

        wait_for(shows_the_kit_window, "the kit's window", program=game)
        wait_for(lambda: max(ImageStat.Stat(self.picture().crop(HEAP)).stddev) > 10, "the balls to land", program=game)
        yes = button(state, "YesButton")
        self.click(yes["x"], yes["y"])
        wait_for(lambda: not shows_the_kit_window(), "the new message", program=game)
        game.terminate()
        self.assertEqual(game.communicate(timeout=PATIENCE)[1], "pressed\n")
        self.assertEqual(game.returncode, 0)

    def start_with_an_error(self, hang_ups):
        """The game on a display that hangs up on its first connections, with a setting that stops the start."""
        self.profile.mkdir()
        (self.profile / "settings.json").write_text('{"developer": "yes", "retired": 1}')
        display = HangingUpDisplay(self, self.environment["DISPLAY"], hang_ups)
        game = self.start(BUILD / "morvex", "--profile", self.profile, stderr=subprocess.PIPE,
                          environment={**self.environment, "DISPLAY": display.display})
        return game, display

    def test_an_error_that_stops_the_start_is_also_shown_in_a_box_though_the_first_try_fails(self):
        game, _ = self.start_with_an_error(hang_ups=1)

        def box():
            for window in self.xdotool("search", "--onlyvisible", "--class", "").split():
                if self.xdotool("getwindowname", window).strip() == "Morvex":
                    place = dict(line.split("=") for line in self.xdotool("getwindowgeometry", "--shell", window).split())
                    if "WIDTH" in place:
                        return {key: int(value) for key, value in place.items()}
            return None

        place = wait_for(box, "the message box", BOX_PATIENCE, game)
        left, top, width, height = (place[key] for key in ("X", "Y", "WIDTH", "HEIGHT"))

        # The box is drawn a moment after it is mapped.
        def shows_words():
            picture = ImageGrab.grab((left, top, left + width, top + height), xdisplay=self.environment["DISPLAY"])
            return max(ImageStat.Stat(picture.convert("L")).stddev) > 10

        wait_for(shows_words, "the box's words", BOX_PATIENCE, game)
        self.xdotool("mousemove", left + width // 2, top + height - 28, "click", 1)
        self.assertRegex(game.communicate(timeout=BOX_PATIENCE)[1], r'\Amorvex: [^\n]*"developer" must be true or false\n\Z')
        self.assertEqual(game.returncode, 1)

    def test_a_box_that_never_comes_is_said_on_standard_error(self):
        game, display = self.start_with_an_error(hang_ups=float("inf"))
        said = game.communicate(timeout=BOX_PATIENCE)[1]
        self.assertRegex(said, r'\Amorvex: [^\n]*"developer" must be true or false\nmorvex: [^\n]*box[^\n]*: [^\n]+\n\Z')
        self.assertEqual(game.returncode, 1)
        self.assertGreater(display.connections, 1, "the box is asked for again")

    def test_without_a_sound_device_the_game_says_so_in_one_line(self):
        # A device that no machine has, on the one system that would complain of it at length.
        settings = self.folder / "alsoft.conf"
        settings.write_text("[alsa]\ndevice = nowhere\n")
        self.environment.update(ALSOFT_DRIVERS="alsa", ALSOFT_CONF=str(settings))
        game = self.start(SANDBOX, "play", "--profile", self.profile, stderr=subprocess.PIPE)
        self.find_window(game)
        game.terminate()
        self.assertEqual(game.communicate(timeout=PATIENCE)[1], "morvex: no sound device; the game plays without sound\n")


if __name__ == "__main__":
    unittest.main()
