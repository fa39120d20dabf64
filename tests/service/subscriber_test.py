"""One subscriber's many IPv6 /64s against a real morvex-server, as one caller's wider prefixes.

    subscriber_test.py MORVEX_SERVER [unittest arguments]

A home line is given a /56 or a /48, so the loopback's one IPv6 address won't do: the test starts itself again under
`unshare -rn`, in a network namespace of its own with only `lo`, which it may give whatever addresses it likes without
root. The server listens on every address of that namespace, where nothing else can reach it.
"""

import json
import os
import socket
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from peers import still_open

SERVER = Path(sys.argv[1]).resolve() if len(sys.argv) > 1 else None
DATA = Path(__file__).resolve().parent / "data"
INSIDE = "MORVEX_OWN_NETWORK"

SUCCESS, TOO_MANY_REQUESTS, INVALID_EMAIL_OR_PASSWORD = 0, 2005, 2104


def slash64s(slash48, count):
    """An address in each of `count` /64s of one /48, each /64 in a /56 of its own, so that only the /48 holds them."""
    return [f"{slash48}:{n:x}00::1" for n in range(count)]


CROWD = slash64s("2001:db8:1", 40)
GUESSERS = slash64s("2001:db8:3", 12)
SPREAD = slash64s("2001:db8:5", 6)
ONE_SLASH56 = [f"2001:db8:6:{n:x}::1" for n in range(1, 4)]
OTHER_SUBSCRIBER = "2001:db8:2:1::1"
OWNER = "2001:db8:4:1::1"
IPV4_HOST = "192.0.2.1"
SIX_TO_FOUR = [f"2002:c000:201:{n:x}::1" for n in range(1, 4)]  # 2002:<192.0.2.1>::/48


def give_addresses():
    commands = ["link set lo up", f"addr add {IPV4_HOST}/32 dev lo"]
    every = CROWD + GUESSERS + SPREAD + ONE_SLASH56 + SIX_TO_FOUR + [OTHER_SUBSCRIBER, OWNER]
    commands += [f"addr add {address}/64 dev lo nodad" for address in every]
    subprocess.run(["ip", "-batch", "-"], input="\n".join(commands) + "\n", text=True, check=True)


def connect(source, timeout=10):
    family = socket.AF_INET6 if ":" in source else socket.AF_INET
    peer = socket.socket(family, socket.SOCK_STREAM)
    peer.settimeout(timeout)
    peer.bind((source, 0))
    peer.connect(("::1" if family == socket.AF_INET6 else "127.0.0.1", ServerTest.port))
    return peer


def call(source, operation, arguments, token=None):
    """The answer's code, or None if the server hung up without one."""
    body = json.dumps({"operation": operation, "arguments": arguments, **({"token": token} if token else {})})
    try:
        with connect(source) as peer:
            peer.sendall(b"POST /call HTTP/1.1\r\nHost: morvex\r\nContent-Length: %d\r\n\r\n%s" % (len(body),
                                                                                                 body.encode()))
            heard = b""
            while part := peer.recv(65536):
                heard += part
    except OSError:
        return None, {}
    answer = heard.partition(b"\r\n\r\n")[2]
    parsed = json.loads(answer) if answer else {}
    return parsed.get("code"), parsed.get("result", {})


def new_account(source, device):
    return call(source, "LoginWithDevice", {"deviceId": device, "createAccount": True})


class ServerTest(unittest.TestCase):
    port = 0

    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.server = subprocess.Popen([str(SERVER), "--db", f"{self.folder.name}/db", "--data", str(DATA),
                                        "--host", "::", "--port", "0", "--plain-beyond-loopback"],
                                       stdout=subprocess.PIPE, text=True)
        ServerTest.port = int(self.server.stdout.readline().rsplit(":", 1)[1])

    def tearDown(self):
        self.server.kill()
        self.server.wait()
        self.server.stdout.close()
        self.folder.cleanup()


class Subscriber(ServerTest):
    def test_the_slash64s_of_one_slash48_hold_a_share_of_the_connections_and_another_subscriber_is_served(self):
        held = []
        for source in CROWD:
            for _ in range(8):  # each /64 at its own limit
                peer = connect(source)
                peer.sendall(b"POST /call HTTP/1.1\r\n")
                held.append(peer)
        # The server accepts in turn, so once another's call is answered it has admitted or closed each of these.
        served = sum(call(OTHER_SUBSCRIBER, "GetTitleNews", {"count": 1}, "no token")[0] is not None for _ in range(5))
        open_ones = sum(still_open(peer) for peer in held)
        for peer in held:
            peer.close()
        self.assertEqual((open_ones, served), (4 * 8, 5), "connections the /48 held; another subscriber's calls served")

    def test_the_slash64s_of_one_slash48_share_its_wrong_passwords_and_the_owner_logs_in(self):
        code, login = new_account(OWNER, "owner's device")
        self.assertEqual(code, SUCCESS)
        email = "owner@example.com"
        self.assertEqual(call(OWNER, "AddUsernamePassword", {"username": login["playerId"], "email": email,
                                                             "password": "open sesame"}, login["token"])[0], SUCCESS)
        checked = 0
        for source in GUESSERS:
            for _ in range(5):  # each /64 at its own limit for the e-mail address
                code, _ = call(source, "LoginWithEmailAddress", {"email": email, "password": "open barley"})
                self.assertIn(code, (INVALID_EMAIL_OR_PASSWORD, TOO_MANY_REQUESTS))
                checked += code == INVALID_EMAIL_OR_PASSWORD
        owner, _ = call(OTHER_SUBSCRIBER, "LoginWithEmailAddress", {"email": email, "password": "open sesame"})
        self.assertEqual((checked, owner), (4 * 5, SUCCESS), "wrong passwords checked; the owner's login")

    def test_the_accounts_of_a_minute_are_shared_by_prefix_and_a_6to4_address_is_its_ipv4_host(self):
        crowds = [
            ("six /64s of one /48, each in a /56 of its own", SPREAD, 4 * 10),
            ("three /64s of one /56", ONE_SLASH56, 2 * 10),
            ("an IPv4 host and three /64s of its 6to4 /48", [IPV4_HOST] + SIX_TO_FOUR, 10),
        ]
        made = {}
        for name, sources, _ in crowds:
            made[name] = sum(new_account(source, f"{source} {n}")[0] == SUCCESS for source in sources for n in range(10))
        self.assertEqual(made, {name: most for name, _, most in crowds})
        self.assertEqual(new_account(OTHER_SUBSCRIBER, "another subscriber")[0], SUCCESS)


def main():
    if SERVER is None:
        sys.exit(__doc__)
    if os.environ.get(INSIDE) != "1":
        environment = dict(os.environ, **{INSIDE: "1"})
        sys.exit(subprocess.run(["unshare", "-rn", sys.executable, *sys.argv], env=environment).returncode)
    give_addresses()
    unittest.main(argv=[sys.argv[0], *sys.argv[2:]], verbosity=2)


if __name__ == "__main__":
    main()
