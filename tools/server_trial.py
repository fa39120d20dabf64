#!/usr/bin/env python3
"""Tries what one peer on the network can do to morvex-server, on the loopback only, and prints the figures.

    tools/server_trial.py [--data DATA_FOLDER] [build/morvex-server ...]
    tools/server_trial.py --game [build/morvex-drive ...]

The data folder defaults to the tests' small one. Given several programs, say one before a change and one after, it
tries each in turn, so that their figures come from one run on one machine. With --game it tries what a hostile server can do to the game instead.

Each attack is bounded in bytes, connections and time, and the server is a new one on a file of its own. Every peer
speaks from an address of 127.0.0.0/8 of its own, as another machine would.

The attacks from many IPv6 addresses, and the framing, run in a network namespace of their own (`unshare -rn`, no
root needed), where nothing else hears the server: the trial routes fd00:64::/32 and the 6to4 /48 of 192.0.2.1 to
that loopback (`ip -6 route add local ... dev lo`), starts a server there on `--host ::`, and its peers bind addresses
of those prefixes with IPV6_FREEBIND, since the kernel lets no socket bind an address that a local route alone makes
its own. The replies come back through the route.
"""

import argparse
import itertools
import json
import os
import select
import socket
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "tests" / "support"))
from peers import still_open  # noqa: E402

SERVER_HOST = "127.0.0.1"


def post_bytes(port, data, source="127.0.0.1", timeout=30):
    with socket.create_connection((SERVER_HOST, port), timeout=timeout, source_address=(source, 0)) as peer:
        peer.sendall(b"POST /call HTTP/1.1\r\nHost: trial\r\nContent-Type: application/json\r\n"
                     b"Content-Length: %d\r\n\r\n%s" % (len(data), data))
        heard = b""
        while chunk := peer.recv(65536):
            heard += chunk
    head, _, answer = heard.partition(b"\r\n\r\n")
    return json.loads(answer) if answer else {"code": None}


def post(port, body, source="127.0.0.1", timeout=30):
    return post_bytes(port, json.dumps(body).encode(), source, timeout)


def log_in(port, device, source):
    return post(port, {"operation": "LoginWithDevice", "arguments": {"deviceId": device, "createAccount": True}},
                source)["result"]


def register(port, login, email, source, username=None):
    return post(port, {"operation": "AddUsernamePassword", "token": login["token"],
                       "arguments": {"username": username or login["playerId"], "email": email,
                                     "password": "open sesame"}}, source).get("code")


def timed(call):
    start = time.monotonic()
    result = call()
    return result, time.monotonic() - start


def peak_mb(server):
    for line in Path(f"/proc/{server.pid}/status").read_text().splitlines():
        if line.startswith("VmHWM:"):
            return int(line.split()[1]) / 1024
    return 0


def rss_mb(server):
    for line in Path(f"/proc/{server.pid}/status").read_text().splitlines():
        if line.startswith("VmRSS:"):
            return int(line.split()[1]) / 1024
    return 0


def ordinary(port, source="127.0.0.1"):
    return post(port, {"operation": "GetTitleNews", "token": "none", "arguments": {}}, source)


def header_flood(port, server, line, megabytes=400):
    sent = 0
    block = (line * (65536 // len(line) + 1))[:65536]
    try:
        with socket.create_connection((SERVER_HOST, port), timeout=10, source_address=("127.0.1.1", 0)) as peer:
            peer.sendall(b"POST /call HTTP/1.1\r\nHost: trial\r\nX-Flood: ")
            while sent < megabytes << 20:
                peer.sendall(block)
                sent += len(block)
    except OSError:
        pass
    return sent >> 20


def slow_connections(port, count=20, seconds=6):
    peers = []
    for n in range(count):
        try:
            peer = socket.create_connection((SERVER_HOST, port), timeout=5, source_address=("127.0.2.1", 0))
            peer.sendall(b"POST /call HTTP/1.1\r\n")
            peers.append(peer)
        except OSError:
            pass
    stop = time.monotonic() + seconds
    worst = 0.0
    while time.monotonic() < stop:
        for peer in peers:
            try:
                peer.send(b"a")
            except OSError:
                pass
        _, took = timed(lambda: ordinary(port))
        worst = max(worst, took)
        time.sleep(0.5)
    open_ones = sum(still_open(peer) for peer in peers)
    for peer in peers:
        peer.close()
    return open_ones, worst


def password_flood(port, connections=70, rounds=3):
    codes = {}
    lock = threading.Lock()

    def guess(n):
        for r in range(rounds):
            code = post(port, {"operation": "LoginWithEmailAddress",
                               "arguments": {"email": f"{n}.{r}@example.com", "password": "wrong password"}},
                        f"127.0.3.{n % 250 + 1}").get("code")
            with lock:
                codes[code] = codes.get(code, 0) + 1

    threads = [threading.Thread(target=guess, args=(n,)) for n in range(connections)]
    for thread in threads:
        thread.start()
    time.sleep(0.2)
    _, took = timed(lambda: ordinary(port))
    for thread in threads:
        thread.join()
    return took, codes


def nested_brackets(port, server, connections=8, rounds=3):
    """Each connection posts a whole request's worth of brackets, a few times over."""
    half = 1 << 19
    body = b"[" * half + b"]" * half
    before = rss_mb(server)
    codes = {}
    lock = threading.Lock()

    def nest():
        for _ in range(rounds):
            code = post_bytes(port, body, "127.0.6.1").get("code")
            with lock:
                codes[code] = codes.get(code, 0) + 1

    threads = [threading.Thread(target=nest) for _ in range(connections)]
    for thread in threads:
        thread.start()
    worst = 0.0
    while any(thread.is_alive() for thread in threads):
        _, took = timed(lambda: ordinary(port, "127.0.6.2"))
        worst = max(worst, took)
        time.sleep(0.02)
    for thread in threads:
        thread.join()
    return before, peak_mb(server), rss_mb(server), worst, codes


def password_hog(port, registered, connections=4, seconds=5, victims=4, logins=20):
    """One address keeps the password checks busy, on a free account registering a name not its own or on its own
    account logging itself in rightly, while players at other addresses log in with their right passwords."""
    block, tag = 10 + registered, int(registered)
    hog = log_in(port, f"hog {tag}", f"127.0.{block}.1")
    players = [log_in(port, f"player {tag} {n}", f"127.0.{block}.2") for n in range(victims)]
    for n, player in enumerate(players):
        register(port, player, f"player.{tag}.{n}@example.com", f"127.0.{block}.2")
    if registered:
        register(port, hog, f"hog.{tag}@example.com", f"127.0.{block}.1")
        attack = {"operation": "LoginWithEmailAddress",
                  "arguments": {"email": f"hog.{tag}@example.com", "password": "open sesame"}}
    else:
        attack = {"operation": "AddUsernamePassword", "token": hog["token"],
                  "arguments": {"username": players[0]["playerId"], "email": "hog@example.com",
                                "password": "open sesame"}}
    codes = {}
    lock = threading.Lock()
    stop = time.monotonic() + seconds

    def hammer():
        while time.monotonic() < stop:
            code = post(port, attack, f"127.0.{block}.1").get("code")
            with lock:
                codes[code] = codes.get(code, 0) + 1
            time.sleep(0.005)  # spares the ports; a check takes twenty times as long

    threads = [threading.Thread(target=hammer) for _ in range(connections)]
    for thread in threads:
        thread.start()
    time.sleep(0.2)
    served = 0
    for n in range(logins):
        answer = post(port, {"operation": "LoginWithEmailAddress",
                             "arguments": {"email": f"player.{tag}.{n % victims}@example.com",
                                           "password": "open sesame"}}, f"127.0.{block + 2}.{n + 1}")
        served += answer.get("code") == 0
        time.sleep((seconds - 0.5) / logins)
    for thread in threads:
        thread.join()
    return served, logins, codes


def blank_names(port):
    player = log_in(port, "namer", "127.0.14.1")
    blank = ["   ", "\u3164" * 3, "ab\u2028cd", "aoi\u2029", "\u3000" * 3, "\u2800" * 3, "\u115f\u1160\uffa0"]
    shown = ["あおい", "山田 花子", "Aoi Ren"]

    def taken(names):
        return sum(post(port, {"operation": "UpdateDisplayName", "token": player["token"],
                               "arguments": {"displayName": name}}, "127.0.14.1").get("code") == 0 for name in names)

    return taken(blank), len(blank), taken(shown), len(shown)


def lookalike_names(port):
    """One player holds a name, another asks for one that passes for it, or for one that only resembles it."""
    holder, other = log_in(port, "holder", "127.0.15.1"), log_in(port, "other", "127.0.15.2")
    lookalikes = [("Alice", asked) for asked in ["Alice ", " Alice", "alice", "Ａｌｉｃｅ", "\u0410lice", "Alice\ufe0f",
                                                 "Alice\u00a0", "Alice\u034f", "Alice\u3164", "Alice\u2800"]]
    lookalikes += [("Zo\u00e9", "Zoe\u0301"), ("カイト", "力イト"), ("ｱｵｲ", "アオイ")]
    lookalikes += [("Alice", "AIice"), ("Olivia", "0livia"), ("COOL", "C00L"), ("Bob", "\u0412ob"),
                   ("Mike", "\u041cike"), ("Ivan", "ivan"), ("ALICE", "alice"), ("IVAN", "lvan"),
                   ("\u039d\u0399\u039a\u039f\u03a3", "\u03bd\u03b9\u03ba\u03bf\u03c2")]
    different = [("Alice", "Alicia"), ("あおい", "アオイ"), ("Zo\u00e9", "Zoe"), ("ばばば", "ぱぱぱ"), ("ivan", "lvan"),
                 ("Lia", "Ila"), ("Ali", "All")]

    def rename(player, name, source):
        return post(port, {"operation": "UpdateDisplayName", "token": player["token"],
                           "arguments": {"displayName": name}}, source).get("code")

    def taken(pairs):
        return sum(rename(holder, held, "127.0.15.1") == 0 and rename(other, asked, "127.0.15.2") == 0
                   for held, asked in pairs)

    return taken(lookalikes), len(lookalikes), taken(different), len(different)


def call_id_flood(port, folder, calls=32):
    login = post(port, {"operation": "LoginWithDevice",
                        "arguments": {"deviceId": "trial device", "createAccount": True}}, "127.0.4.1")
    token = login["result"]["token"]
    stored = post(port, {"operation": "UpdateUserData", "token": token,
                         "arguments": {"data": {"a": "x" * 60000}, "permission": 0}}, "127.0.4.1")["code"]
    before = sum(f.stat().st_size for f in folder.iterdir())
    start = time.monotonic()
    for n in range(calls):
        post(port, {"operation": "GetUserData", "token": token, "callId": f"read {n}", "arguments": {}}, "127.0.4.1")
    took = time.monotonic() - start
    after = sum(f.stat().st_size for f in folder.iterdir())
    return stored, (after - before) / 1e6, took


def new_accounts(port, tries=500):
    made = 0
    start = time.monotonic()
    for n in range(tries):
        answer = post(port, {"operation": "LoginWithDevice",
                             "arguments": {"deviceId": f"new device {n}", "createAccount": True}}, "127.0.5.1")
        made += answer.get("code") == 0
    return made, time.monotonic() - start


TOO_MANY_REQUESTS = 2005


def start_server(program, data, database, *flags):
    server = subprocess.Popen([program, "--db", str(database), "--data", data, "--port", "0", *flags],
                              stdout=subprocess.PIPE, text=True)
    return server, int(server.stdout.readline().rsplit(":", 1)[1])


def check_password(port, email, password, source):
    return post(port, {"operation": "LoginWithEmailAddress", "arguments": {"email": email, "password": password}},
                source).get("code")


def new_keys_flood(port, server, window, waves=4, keys=250):
    """Waves of wrong passwords, each for a new e-mail address from a new address, a window apart: what the limits
    remember of a wave once its window has passed should be gone. Gives the memory after each wave."""
    after = []
    for wave in range(waves):
        pending = [(f"wave{wave}.{n}@example.com", f"127.1.{wave}.{n + 1}") for n in range(keys)]
        lock = threading.Lock()

        def guess():
            while True:
                with lock:
                    if not pending:
                        return
                    email, source = pending.pop()
                while check_password(port, email, "wrong password", source) == TOO_MANY_REQUESTS:  # slots taken
                    time.sleep(0.01)

        threads = [threading.Thread(target=guess) for _ in range(2)]
        for thread in threads:
            thread.start()
        for thread in threads:
            thread.join()
        after.append(rss_mb(server))
        time.sleep(window + 1)
    return after


def strangers_guesses(port, window, windows=3):
    """A stranger at one address guesses the owner's password as often as it is let, which is five times a window,
    and so keeps the e-mail address shut if the stranger's guesses shut it for all, while the owner logs in with the
    right one from another address all along."""
    owner = log_in(port, "owner's device", "127.2.0.1")
    register(port, owner, "owner@example.com", "127.2.0.1")
    codes = {}
    stop = time.monotonic() + windows * window

    def guess():
        while time.monotonic() < stop:
            code = check_password(port, "owner@example.com", "open barley", "127.2.1.1")
            codes[code] = codes.get(code, 0) + 1
            time.sleep(0.1)

    stranger = threading.Thread(target=guess)
    stranger.start()
    served = tried = 0
    while time.monotonic() < stop:
        tried += 1
        served += check_password(port, "owner@example.com", "open sesame", "127.2.2.1") == 0
        time.sleep(window / 8)  # fewer logins in a window than the owner's own limit
    stranger.join()
    return served, tried, codes
def memory_while(server, attack):
    """Runs the attack, sampling the server's memory meanwhile; gives its result and the most that the server held."""
    most = rss_mb(server)
    done = threading.Event()

    def sample():
        nonlocal most
        while not done.wait(0.01):
            most = max(most, rss_mb(server))

    sampler = threading.Thread(target=sample)
    sampler.start()
    try:
        result = attack()
    finally:
        done.set()
        sampler.join()
    return result, max(most, rss_mb(server))


def chunked_flood(port, server, start, megabytes=400):
    """A chunked body whose first chunk line, or its trailer, never ends; gives the MB taken, the answer's status line
    and the most memory that the server held meanwhile."""
    heard = b""

    def flood():
        nonlocal heard
        sent = 0
        block = b"a" * 65536
        try:
            with socket.create_connection((SERVER_HOST, port), timeout=12, source_address=("127.0.7.1", 0)) as peer:
                try:
                    peer.sendall(b"POST /call HTTP/1.1\r\nHost: trial\r\nTransfer-Encoding: chunked\r\n\r\n" + start)
                    while sent < megabytes << 20:
                        peer.sendall(block)
                        sent += len(block)
                except OSError:
                    pass
                while chunk := peer.recv(65536):
                    heard += chunk
        except OSError:
            pass
        return sent >> 20

    sent, most = memory_while(server, flood)
    return sent, heard.split(b"\r\n", 1)[0].decode(errors="replace") or "nothing", most


def object_arrays(port, server, bodies=4):
    """An address posts whole requests' worth of `[{},{},…]` at once while another player calls."""
    element = b"{},"
    body = b'{"operation": "Nothing", "arguments": [' + element * ((1 << 20) // len(element) - 20) + b"{}]}"
    codes = {}
    lock = threading.Lock()
    start = time.monotonic()
    slowest = 0.0

    def post_one():
        nonlocal slowest
        code = post_bytes(port, body, "127.0.8.1", timeout=600).get("code")
        with lock:
            codes[code] = codes.get(code, 0) + 1
            slowest = max(slowest, time.monotonic() - start)

    threads = [threading.Thread(target=post_one) for _ in range(bodies)]
    for thread in threads:
        thread.start()
    worst = 0.0
    while any(thread.is_alive() for thread in threads):
        _, took = timed(lambda: post(port, {"operation": "GetTitleNews", "token": "none", "arguments": {}},
                                     "127.0.8.2", timeout=600))
        worst = max(worst, took)
        time.sleep(0.02)
    for thread in threads:
        thread.join()
    return slowest, worst, codes, peak_mb(server)


IPV6_FREEBIND = getattr(socket, "IPV6_FREEBIND", 78)
IPV6_ROUTE = "fd00:64::/32"
SIX_TO_FOUR_HOST, SIX_TO_FOUR_ROUTE = "192.0.2.1", "2002:c000:201::/48"  # the /48 that 6to4 gives 192.0.2.1
OWN_NETWORK = "MORVEX_TRIAL_OWN_NETWORK"


def route_ipv6():
    """Routes IPV6_ROUTE and the 6to4 /48 to the loopback of the trial's own network namespace, and gives the 6to4
    address's IPv4 host to it; gives whether it could, and why not."""
    steps = [["ip", "link", "set", "lo", "up"], ["ip", "-6", "route", "add", "local", IPV6_ROUTE, "dev", "lo"],
             ["ip", "-6", "route", "add", "local", SIX_TO_FOUR_ROUTE, "dev", "lo"],
             ["ip", "addr", "add", f"{SIX_TO_FOUR_HOST}/32", "dev", "lo"]]
    for step in steps:
        done = subprocess.run(step, capture_output=True, text=True)
        if done.returncode:
            return False, done.stderr.strip()
    return True, ""


def connect6(port, source, timeout=30):
    peer = socket.socket(socket.AF_INET6 if ":" in source else socket.AF_INET, socket.SOCK_STREAM)
    if ":" in source:
        peer.setsockopt(socket.IPPROTO_IPV6, IPV6_FREEBIND, 1)
    peer.settimeout(timeout)
    peer.bind((source, 0))
    peer.connect(("::1" if ":" in source else SERVER_HOST, port))
    return peer


def send6(port, request, source):
    """The answer's status and body, or (None, None) if the server hung up without one."""
    try:
        with connect6(port, source) as peer:
            peer.sendall(request)
            heard = b""
            while chunk := peer.recv(65536):
                heard += chunk
    except OSError:
        return None, None
    head, _, answer = heard.partition(b"\r\n\r\n")
    return (int(head.split()[1]) if head else None), answer


def post6(port, body, source):
    data = json.dumps(body).encode()
    _, answer = send6(port, b"POST /call HTTP/1.1\r\nHost: trial\r\nContent-Type: application/json\r\n"
                            b"Content-Length: %d\r\n\r\n%s" % (len(data), data), source)
    return json.loads(answer) if answer else {"code": None}


def accounts_of_one_slash64(port, hosts=6, tries=20):
    """Each of six addresses of one /64 makes new accounts; then an address of another /64 does."""
    def make(source, tag):
        logins = ({"operation": "LoginWithDevice", "arguments": {"deviceId": f"{tag} {n}", "createAccount": True}}
                  for n in range(tries))
        return sum(post6(port, login, source).get("code") == 0 for login in logins)

    made = sum(make(f"fd00:64:0:1::{host:x}", f"host {host}") for host in range(1, hosts + 1))
    return made, hosts * tries, make("fd00:64:0:2::1", "another")


def hold_connections(port, sources, each):
    """Opens `each` connections from every source and holds them with a head begun."""
    peers = []
    for source in sources:
        for _ in range(each):
            try:
                peer = connect6(port, source, timeout=5)
                peer.sendall(b"POST /call HTTP/1.1\r\n")
                peers.append(peer)
            except OSError:
                pass
    return peers


def connections_of_one_slash64(port, hosts=2, each=8):
    """Two addresses of one /64 open eight connections each and hold them; gives how many the server keeps open, and
    whether another /64 is served meanwhile."""
    peers = hold_connections(port, [f"fd00:64:0:3::{host:x}" for host in range(1, hosts + 1)], each)
    time.sleep(0.5)
    held = sum(still_open(peer) for peer in peers)
    served = post6(port, {"operation": "GetTitleNews", "token": "none", "arguments": {}}, "fd00:64:0:4::1")
    for peer in peers:
        peer.close()
    return held, hosts * each, served.get("code") is not None


def slash64s_of(slash48, count):
    """An address of each of `count` /64s of one /48, each /64 in a /56 of its own."""
    return [f"{slash48}:{n:x}00::1" for n in range(count)]


def connections_of_one_slash48(port, slash64s=40, each=8, calls=5):
    """40 /64s of one /48 open eight connections each, one /64's limit, and hold them; gives how many the server
    keeps open and how many of another subscriber's calls it answers meanwhile."""
    peers = hold_connections(port, slash64s_of("fd00:64:1", slash64s), each)
    # The server accepts in turn, so once another's call is answered it has admitted or closed each of these.
    served = sum(post6(port, {"operation": "GetTitleNews", "token": "none", "arguments": {}},
                       "fd00:64:2:1::1").get("code") is not None for _ in range(calls))
    held = sum(still_open(peer) for peer in peers)
    for peer in peers:
        peer.close()
    return held, slash64s * each, served, calls


def guesses_of_one_slash48(port, slash64s=12, each=5):
    """12 /64s of one /48 guess the owner's password five times each, one /64's limit for an e-mail address; gives
    the wrong passwords checked and the answer to the owner's right password from another /48."""
    owner = "fd00:64:4:1::1"
    login = post6(port, {"operation": "LoginWithDevice", "arguments": {"deviceId": "owner", "createAccount": True}},
                  owner)["result"]
    email = "owner@example.com"
    post6(port, {"operation": "AddUsernamePassword", "token": login["token"],
                 "arguments": {"username": login["playerId"], "email": email, "password": "open sesame"}}, owner)
    guess = {"operation": "LoginWithEmailAddress", "arguments": {"email": email, "password": "open barley"}}
    checked = sum(post6(port, guess, source).get("code") == 2104
                  for source in slash64s_of("fd00:64:3", slash64s) for _ in range(each))
    right = {"operation": "LoginWithEmailAddress", "arguments": {"email": email, "password": "open sesame"}}
    return checked, slash64s * each, post6(port, right, "fd00:64:5:1::1").get("code")


def accounts_of_a_6to4_host(port, tries=20):
    """Its IPv4 address and three /64s of its 6to4 /48 take turns making accounts."""
    sources = [SIX_TO_FOUR_HOST, "2002:c000:201:1::1", "2002:c000:201:2::1", "2002:c000:201:3::1"]
    logins = ({"operation": "LoginWithDevice", "arguments": {"deviceId": f"6to4 {n}", "createAccount": True}}
              for n in range(tries))
    return sum(post6(port, login, sources[n % len(sources)]).get("code") == 0 for n, login in enumerate(logins)), tries


FRAMINGS = ["gzip", "chunked, gzip", "xchunked"]


def framing(port, coding):
    """A call whose body has its length and a Transfer-Encoding whose last coding is not chunked: the status."""
    body = json.dumps({"operation": "GetTitleNews", "token": "none", "arguments": {}}).encode()
    status, _ = send6(port, b"POST /call HTTP/1.1\r\nHost: trial\r\nTransfer-Encoding: %s\r\n"
                            b"Content-Length: %d\r\n\r\n%s" % (coding.encode(), len(body), body), SERVER_HOST)
    return status


def ipv6_trials(program, data, folder):
    """The attacks from many IPv6 addresses, and the framing, in a network namespace of their own (`unshare -rn`),
    where the trial may route what it likes to the loopback without root and nothing else hears the server."""
    if os.environ.get(OWN_NETWORK) != "1":
        sys.stdout.flush()
        done = subprocess.run(["unshare", "-rn", sys.executable, __file__, "--data", data, "--in-own-network",
                               str(folder), program], env=dict(os.environ, **{OWN_NETWORK: "1"}))
        if done.returncode:
            print(f"the attacks from many IPv6 addresses are left out: unshare -rn ended with {done.returncode}")
        return
    routed, why = route_ipv6()
    if not routed:
        print(f"the attacks from many IPv6 addresses are left out: {why}")
        return

    def trial(name, attack):
        server, port = start_server(program, data, folder / f"{name}.db", "--host", "::", "--plain-beyond-loopback")
        try:
            attack(port)
        finally:
            server.kill()
            server.wait()

    def slash64(port):
        made, tries, other = accounts_of_one_slash64(port)
        print(f"six addresses of one /64 making accounts, 20 each: {made} of {tries} made; "
              f"an address of another /64: {other} of 20")
        held, opened, served = connections_of_one_slash64(port)
        print(f"two addresses of one /64 holding connections: {held} of {opened} held; another /64 "
              f"{'served' if served else 'not served'}")

    def slash48_connections(port):
        held, opened, served, calls = connections_of_one_slash48(port)
        print(f"40 /64s of one /48 holding 8 connections each: {held} of {opened} held; another subscriber's calls "
              f"served: {served} of {calls}")

    def slash48_guesses(port):
        checked, tried, owner = guesses_of_one_slash48(port)
        print(f"12 /64s of one /48 guessing one e-mail address's password 5 times each: {checked} of {tried} checked; "
              f"the owner's right password from another /48: {'taken' if owner == 0 else f'refused, {owner}'}")

    def six_to_four(port):
        made, tries = accounts_of_a_6to4_host(port)
        print(f"an IPv4 host and three /64s of its 6to4 /48 making accounts in turn: {made} of {tries} made")

    def framings(port):
        answers = ", ".join(f"{coding!r} {framing(port, coding)}" for coding in FRAMINGS)
        print(f"a call with its length and a Transfer-Encoding not chunked last: answered {answers}")

    for name, attack in (("slash64", slash64), ("slash48_connections", slash48_connections),
                         ("slash48_guesses", slash48_guesses), ("six_to_four", six_to_four), ("framing", framings)):
        trial(name, attack)


GAME_GIVE_UP = 30  # seconds that the game is let read one server's answers
GAME_MOST_MB = 2048  # and the memory that it is let take for them
CHUNKED = b"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"
GAME_ATTACKS = [
    ("a server that answers 503 at once", b"HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\n\r\n", b"", 0),
    ("an endless chunk extension", CHUNKED + b"1;", b"a", 0),
    ("an endless header line", b"HTTP/1.1 200 OK\r\nX-Endless: ", b"a", 0),
    ("a head that trickles in, a byte a second", b"HTTP/1.1 200 OK\r\nX-Slow: ", b"a", 1),
]


class HostileService:
    """Answers each of the game's calls with `opening`, then `filler` over and over, a byte each `pause` seconds if one
    is given, and notes when each exchange began and when the game hung up."""

    def __init__(self, opening, filler, pause):
        self.opening, self.filler, self.pause = opening, filler, pause
        self.listener = socket.create_server((SERVER_HOST, 0))
        self.listener.settimeout(0.1)
        self.port = self.listener.getsockname()[1]
        self.exchanges = []  # [began, hung up or None]
        self.stopping = threading.Event()
        threading.Thread(target=self.accept, daemon=True).start()

    def stop(self):
        self.stopping.set()

    def accept(self):
        with self.listener:
            while not self.stopping.is_set():
                try:
                    peer, _ = self.listener.accept()
                except TimeoutError:
                    continue
                threading.Thread(target=self.answer, args=(peer,), daemon=True).start()

    def answer(self, peer):
        exchange = [time.monotonic(), None]
        self.exchanges.append(exchange)
        with peer:
            peer.settimeout(0.5)
            try:
                self.read_request(peer)
                if self.pause:
                    self.trickle(peer)
                else:
                    self.flood(peer)
            except OSError:
                exchange[1] = time.monotonic()  # the game hung up

    def read_request(self, peer):
        heard = b""
        while b"\r\n\r\n" not in heard or len(heard) < heard.index(b"\r\n\r\n") + 4 + self.length(heard):
            try:
                part = peer.recv(65536)
            except TimeoutError:
                continue
            if not part:
                raise ConnectionResetError
            heard += part

    @staticmethod
    def length(heard):
        for line in heard.split(b"\r\n\r\n")[0].split(b"\r\n"):
            if line.lower().startswith(b"content-length:"):
                return int(line.split(b":")[1])
        return 0

    def flood(self, peer):
        peer.sendall(self.opening)
        block = self.filler * (65536 // len(self.filler)) if self.filler else b""
        while not self.stopping.is_set():
            try:
                if block:
                    peer.sendall(block)
                elif self.hung_up(peer, 0.5):
                    raise ConnectionResetError
            except TimeoutError:
                pass

    def trickle(self, peer):
        for byte in itertools.chain(self.opening, itertools.cycle(self.filler)):
            if self.stopping.is_set():
                return
            peer.sendall(bytes([byte]))
            if self.hung_up(peer, self.pause):
                raise ConnectionResetError

    @staticmethod
    def hung_up(peer, seconds):
        readable, _, _ = select.select([peer], [], [], seconds)
        return bool(readable) and peer.recv(1) == b""


def attack_game(drive, opening, filler, pause):
    """The game's peak memory, how long it was watched, and how long each exchange lasted, with whether it was still
    open at the end."""
    service = HostileService(opening, filler, pause)
    environment = {name: value for name, value in os.environ.items() if "DISPLAY" not in name}
    environment["ALSOFT_DRIVERS"] = "null"
    with tempfile.TemporaryDirectory() as profile:
        game = subprocess.Popen([drive, "--profile", profile, "--service", f"http://{SERVER_HOST}:{service.port}"],
                                stdin=subprocess.PIPE, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                text=True, env=environment)
        game.stdin.write("frames 2000\n")
        game.stdin.flush()
        start = time.monotonic()
        peak = 0
        while time.monotonic() - start < GAME_GIVE_UP and game.poll() is None and peak < GAME_MOST_MB:
            peak = max(peak, peak_mb(game))
            ends = [end for _, end in service.exchanges]
            if ends and all(ends) and time.monotonic() - max(ends) > 2:
                break  # the game has given up, and asks no more
            time.sleep(0.05)
        now = time.monotonic()
        peak = max(peak, peak_mb(game))
        exchanges = [((end or now) - began, end is None) for began, end in list(service.exchanges)]
        game.kill()
        game.wait()
    service.stop()
    return peak, now - start, exchanges


def game_trials(drive):
    for name, opening, filler, pause in GAME_ATTACKS:
        peak, watched, exchanges = attack_game(drive, opening, filler, pause)
        took = ", ".join(f"{seconds:.3f} s" + (" and still reading" if reading else "")
                         for seconds, reading in exchanges)
        print(f"game against {name}: peak {peak:.0f} MB, watched {watched:.1f} s; exchanges: {took or 'none'}")
    answers_trials(Path(drive).resolve().parent)


def answers_trials(build):
    """The whole game, played by touch to where each answer is used, against a real server from the driver's build
    folder behind a proxy that rewrites that answer (tests/support/hostile_proxy.py). A table row for each gives the
    game's peak memory, its longest frame once the answer came, its longest frame that waited on the exchange (the
    driver makes a call within one frame; the game in its window reads answers on the client's worker), and what the
    player saw."""
    import hostile_play

    print("| The server's answer | Peak (VmHWM) | Longest frame, its work (wall time) | The call's frame | What showed |")
    print("|---|---|---|---|---|")
    for attack in hostile_play.ATTACKS.values():
        outcome = hostile_play.attack_game(build, attack)
        print(f"| {attack.name} | {outcome.peak_mb:,.0f} MB | {outcome.longest_frame_s * 1000:,.0f} ms "
              f"({outcome.longest_frame_wall_s * 1000:,.0f} ms) | "
              f"{outcome.call_frame_s * 1000:,.0f} ms | {outcome.shown} |", flush=True)


def server_trials(program, data):
    with tempfile.TemporaryDirectory() as folder:
        folder = Path(folder)
        server = subprocess.Popen([program, "--db", str(folder / "trial.db"), "--data", data, "--port", "0"],
                                  stdout=subprocess.PIPE, text=True)
        try:
            port = int(server.stdout.readline().rsplit(":", 1)[1])
            print(f"at rest: {rss_mb(server):.0f} MB")
            sent = header_flood(port, server, b"aaaaaaaa\r\nX-Many: ")
            print(f"many headers: {sent} MB of 400 taken, peak {peak_mb(server):.0f} MB, now {rss_mb(server):.0f} MB")
            sent = header_flood(port, server, b"a", 200)
            print(f"one long header line: {sent} MB of 200 taken, peak {peak_mb(server):.0f} MB")
            before, peak, after, took, codes = nested_brackets(port, server)
            print(f"1 MB of nested brackets on 8 connections, 3 each: {before:.0f} MB before, peak {peak:.0f} MB, "
                  f"{after:.0f} MB after; an ordinary call took at most {took:.3f} s; answers {codes}")
            held, worst = slow_connections(port)
            print(f"20 slow connections from one address: {held} held; an ordinary call took at most {worst:.3f} s")
            took, codes = password_flood(port)
            print(f"70 password guessers: an ordinary call took {took:.3f} s; answers {codes}")
            for registered, what in ((False, "registering a name not its own"), (True, "logging itself in")):
                served, tries, codes = password_hog(port, registered)
                print(f"one address on 4 connections {what}: {served} of {tries} right logins from other addresses "
                      f"served; its answers {codes}")
            stored, grown, took = call_id_flood(port, folder)
            print(f"32 reads with new call ids after a 60 kB save (code {stored}): file grew {grown:.2f} MB in "
                  f"{took:.2f} s")
            made, took = new_accounts(port)
            print(f"500 new accounts from one address: {made} made in {took:.2f} s")
            blank, of_blank, shown, of_shown = blank_names(port)
            print(f"names: {blank} of {of_blank} blank or line-breaking ones taken, {shown} of {of_shown} others")
            alike, of_alike, different, of_different = lookalike_names(port)
            print(f"names beside another's: {alike} of {of_alike} that pass for it taken, {different} of {of_different} "
                  f"that differ")
            for start, what in ((b"1;", "a chunk extension"), (b"0\r\nX-Trailer: ", "a trailer")):
                sent, status, most = chunked_flood(port, server, start)
                print(f"a chunked body with {what} that never ends: {sent} MB of 400 taken, answered {status}; "
                      f"the server at {most:.0f} MB at most, {rss_mb(server):.0f} MB after")
            slowest, worst, codes, peak = object_arrays(port, server)
            print(f"4 bodies of 1 MB of [{{}},{{}},…] at once from one address: answered within {slowest:.2f} s, "
                  f"another player's call took at most {worst:.3f} s; answers {codes}; peak {peak:.0f} MB")
            print(f"ordinary call afterwards: code {ordinary(port).get('code')}; peak {peak_mb(server):.0f} MB")
        finally:
            server.kill()
            server.wait()
        window = 5
        server, port = start_server(program, data, folder / "window.db", "--password-wait-s", str(window))
        try:
            rest = rss_mb(server)
            after = new_keys_flood(port, server, window)
            print(f"{len(after)} waves of 250 wrong passwords, each for a new e-mail from a new address, "
                  f"a {window} s window apart: {rest:.1f} MB at rest, "
                  f"after each wave {', '.join(f'{mb:.1f}' for mb in after)} MB; "
                  f"{(after[-1] - after[0]) * 1024 / (250 * (len(after) - 1)):.2f} kB a key kept past its window")
            served, tried, codes = strangers_guesses(port, window)
            print(f"a stranger guessing at one address for 3 windows of {window} s: {served} of the owner's {tried} "
                  f"right logins from another address served; the stranger's answers {codes}")
        finally:
            server.kill()
            server.wait()
        ipv6_trials(program, data, folder)


def main():
    root = Path(__file__).resolve().parent.parent
    arguments = argparse.ArgumentParser(description="Tries what one peer on the network can do to morvex-server, or "
                                                    "with --game what a hostile server can do to the game.")
    arguments.add_argument("programs", nargs="*", help="servers, or with --game drivers, tried one after another")
    arguments.add_argument("--game", action="store_true")
    arguments.add_argument("--data", default=str(root / "tests/service/data"))
    arguments.add_argument("--in-own-network", metavar="FOLDER", help=argparse.SUPPRESS)
    options = arguments.parse_args()
    if options.in_own_network:
        ipv6_trials(options.programs[0], options.data, Path(options.in_own_network))
        return
    programs = options.programs or [str(root / ("build/morvex-drive" if options.game else "build/morvex-server"))]
    for program in programs:
        if len(programs) > 1:
            print(f"\n# {program}")
        if options.game:
            game_trials(program)
        else:
            server_trials(program, options.data)


if __name__ == "__main__":
    main()
