"""The game while its name servers take queries and never answer: a call fails in its time, and the game closes
within a second of being told to, whatever a call waits on. Each program runs in a mount namespace of its own whose
resolv.conf names name servers of this test, on loopback addresses at port 53, so nothing of the machine changes: that
needs root. Prints what it measures."""

import os
import random
import socket
import subprocess
import sys
import threading
import time
import unittest

from programs import BUILD, PATIENCE, WindowTest, wait_for

# An address that only the name servers could answer for: the game speaks plain http to this machine alone.
SERVICE = "https://somename.test:8443"
CALL_TIME = 20
CLOSE_TIME = 1
RETRY = "/CommContoller/Panels/Panel/Choices/RetryButton"


class SilentNameServers:
    def __init__(self, test, count):
        network = f"127.{random.randint(1, 254)}.{random.randint(0, 255)}"
        self.sockets = []
        for server in range(1, count + 1):
            listening = test.enterContext(socket.socket(socket.AF_INET, socket.SOCK_DGRAM))
            listening.bind((f"{network}.{server}", 53))
            listening.settimeout(0.05)
            self.sockets.append(listening)
        self.conf = test.folder / f"resolv-{count}.conf"
        self.conf.write_text("".join(f"nameserver {network}.{server}\n" for server in range(1, count + 1)))
        self.queries = 0
        self.ending = threading.Event()
        listener = threading.Thread(target=self.listen)
        listener.start()
        test.addCleanup(listener.join)
        test.addCleanup(self.ending.set)

    def listen(self):
        while not self.ending.is_set():
            for listening in self.sockets:
                try:
                    listening.recv(1500)
                    self.queries += 1
                except TimeoutError:
                    pass

    def around(self, *command):
        """The command in a mount namespace whose resolv.conf names these servers."""
        return ["unshare", "-m", "sh", "-c", 'mount --bind "$0" /etc/resolv.conf && exec "$@"', self.conf, *command]


def measured(what, count, seconds):
    print(f"{BUILD}: {what} with {count} silent name server{'s' if count > 1 else ''}: {seconds:.2f} s", file=sys.stderr)


@unittest.skipIf(os.geteuid() != 0, "the name servers listen at port 53 and replace resolv.conf: that needs root")
class NameServerTest(WindowTest):
    def setUp(self):
        super().setUp()
        if subprocess.run(["unshare", "-m", "true"], capture_output=True).returncode != 0:
            self.skipTest("no mount namespace of its own can be made here")

    def test_the_driver_shows_the_error_in_the_call_s_time_and_ends_at_once(self):
        for count in (1, 3):
            with self.subTest(count=count):
                servers = SilentNameServers(self, count)
                game = self.start(*servers.around(BUILD / "morvex-drive", "--profile", self.folder / f"p{count}",
                                                  "--service", SERVICE),
                                  stdin=subprocess.PIPE, stdout=subprocess.PIPE)

                def command(line):
                    print(line, file=game.stdin, flush=True)
                    return game.stdout.readline()

                # The title's first call takes a frame, in which the driver waits for its end.
                start = time.monotonic()
                command("frames 600")
                failed = time.monotonic() - start
                measured("the first call's failure in the driver", count, failed)
                self.assertIn(RETRY, command("state"))
                self.assertGreater(servers.queries, 0, "the name servers were never asked")
                self.assertLess(failed, CALL_TIME + 1)

                start = time.monotonic()
                command("quit")
                game.wait(PATIENCE)
                measured("the driver's end after quit", count, time.monotonic() - start)
                self.assertLess(time.monotonic() - start, CLOSE_TIME)
                self.assertEqual(game.returncode, 0)

    def test_the_window_closes_within_a_second_while_a_call_waits(self):
        for count in (1, 3):
            with self.subTest(count=count):
                servers = SilentNameServers(self, count)
                game = self.start(*servers.around(BUILD / "morvex", "--profile", self.folder / f"p{count}",
                                                  "--service", SERVICE), stderr=subprocess.PIPE)
                self.find_window(game)
                wait_for(lambda: servers.queries > 0, "the first call to ask the name servers", program=game)
                time.sleep(1)
                start = time.monotonic()
                game.terminate()
                game.communicate(timeout=PATIENCE)
                measured("the window's end after it was told to close", count, time.monotonic() - start)
                self.assertLess(time.monotonic() - start, CLOSE_TIME)
                self.assertEqual(game.returncode, 0)


if __name__ == "__main__":
    unittest.main()
