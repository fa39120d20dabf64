"""A proxy in front of a real morvex-server that passes every call on and rewrites the answer of one operation, as a
hostile or broken server would, on the loopback only. With it the answers that a game can meet are tried against the
whole game, the rest of its calls served truly.

    with HostileProxy(build, rewrites={"GetTitleNews": long_notice(1000)}) as proxy:
        ... morvex-drive --service proxy.address ...
"""

import http.client
import http.server
import json
import subprocess
import tempfile
import threading
import time
from pathlib import Path

HOST = "127.0.0.1"
MAINTENANCE_TITLE = "メンテナンス情報"
SCORE_STATISTIC = "スコアランキング"
# An interim answer, as a proxy or a CDN may send before the final one.
EARLY_HINTS = b"HTTP/1.1 103 Early Hints\r\nLink: </style.css>; rel=preload; as=style\r\n\r\n"
# Text that no one here wrote, for notices that read like real ones.
REAL_TEXTS = [Path("/usr/share/common-licenses/GPL-3"), Path("/usr/share/common-licenses/Apache-2.0")]


class HostileProxy:
    """Starts a morvex-server on a file of its own and listens in front of it. `rewrites` maps an operation to a
    function of the request and the server's true answer that gives the bytes to answer instead; `interim` goes before
    every final answer. It notes each exchange whose answer it rewrote, from the request heard to the answer sent."""

    def __init__(self, build, rewrites=None, interim=b""):
        self.rewrites, self.interim = rewrites or {}, interim
        self.rewritten = []  # (heard, sent) in monotonic seconds, for each rewritten exchange
        self.calls = []  # the operations, in the order asked
        self.folder = tempfile.TemporaryDirectory()
        # On the game's own data folder, which the server finds as the game does.
        self.server = subprocess.Popen([str(build / "morvex-server"), "--db", f"{self.folder.name}/service.db",
                                        "--port", "0"],
                                       stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.upstream = int(self.server.stdout.readline().rsplit(":", 1)[1])
        self.listener = http.server.ThreadingHTTPServer((HOST, 0), self.handler())
        self.listener.daemon_threads = True
        self.address = f"http://{HOST}:{self.listener.server_address[1]}"
        threading.Thread(target=self.listener.serve_forever, daemon=True).start()

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.close()

    def close(self):
        self.listener.shutdown()
        self.listener.server_close()
        self.server.kill()
        self.server.wait()
        self.server.stdout.close()
        self.folder.cleanup()

    def pass_on(self, path, body):
        upstream = http.client.HTTPConnection(HOST, self.upstream, timeout=30)
        try:
            upstream.request("POST", path, body, {"Content-Type": "application/json"})
            answer = upstream.getresponse()
            return answer.status, answer.read()
        finally:
            upstream.close()

    def answer(self, path, body):
        """The status and the bytes that the game gets for one request."""
        status, answer = self.pass_on(path, body)
        made = self.rewritten_answer(body, answer)
        return (status, answer, False) if made is None else (200, made, True)

    def rewritten_answer(self, body, answer):
        try:
            request = json.loads(body)
        except ValueError:
            return None
        self.calls.append(request.get("operation"))
        rewrite = self.rewrites.get(request.get("operation"))
        return rewrite(request, json.loads(answer)) if rewrite else None  # a rewrite may give None: let it through

    def handler(self):
        proxy = self

        class Handler(http.server.BaseHTTPRequestHandler):
            protocol_version = "HTTP/1.1"

            def do_POST(self):
                heard = time.monotonic()
                body = self.rfile.read(int(self.headers.get("Content-Length", 0)))
                status, answer, rewritten = proxy.answer(self.path, body)
                try:
                    if proxy.interim:
                        self.wfile.write(proxy.interim)
                    self.send_response(status)
                    self.send_header("Content-Type", "application/json")
                    self.send_header("Content-Length", str(len(answer)))
                    self.end_headers()
                    self.wfile.write(answer)
                    self.wfile.flush()
                except OSError:
                    self.close_connection = True  # the game hung up, as it may on an answer it won't read
                if rewritten or proxy.interim:
                    proxy.rewritten.append((heard, time.monotonic()))

            def log_message(self, *_):
                pass

        return Handler


def encoded(answer):
    return json.dumps(answer, ensure_ascii=False, separators=(",", ":")).encode()


def real_text():
    return "\n".join(file.read_text() for file in REAL_TEXTS if file.exists()) or "保守作業のお知らせ。" * 400


def notice_body(lines):
    """Lines of real text, each of some 310 bytes, as long as a line of the longest notices seen."""
    words = real_text().split()
    made, line, n = [], [], 0
    while len(made) < lines:
        line.append(words[n % len(words)])
        n += 1
        if sum(len(word) + 1 for word in line) >= 306:
            made.append(" ".join(line))
            line = []
    return "\n".join(made)


def long_notice(lines):
    """The day's news with one maintenance notice of that many lines: 1,000 of them make an answer of some 311 kB."""
    body = notice_body(lines)

    def rewrite(request, answer):
        answer["result"]["news"] = [{"timestamp": 1, "title": MAINTENANCE_TITLE, "body": body}]
        return encoded(answer)

    rewrite.body = body
    return rewrite


def ranking_rows(rows):
    """A score ranking of far more rows than were asked for, each a real row's shape. The rows are made once, so that
    the proxy's own work adds little to the exchange."""
    made = encoded([{"displayName": f"社員{place + 1}号", "playerId": f"M{place + 2:07d}", "position": place,
                     "statValue": 10_000_000 - place} for place in range(rows)])

    def rewrite(request, answer):
        if request["arguments"].get("statisticName") != SCORE_STATISTIC:
            return None
        answer["result"]["leaderboard"] = []
        return encoded(answer).replace(b'"leaderboard":[]', b'"leaderboard":' + made, 1)

    return rewrite


def brackets(megabytes):
    """An answer of nothing but opening brackets."""
    made = b"[" * (megabytes << 20)
    return lambda request, answer: made


def unknown_photo(photo="PhotoThatNoOneMade"):
    """A draw that the server carried out, whose answer names a photo the game does not have."""
    def rewrite(request, answer):
        if request["arguments"].get("functionName") != "Gacha" or answer.get("code") != 0:
            return None
        answer["result"]["functionResult"]["Value"] = photo
        return encoded(answer)

    return rewrite


def long_display_name(characters):
    """The player's name, as the server tells it, of many characters."""
    name = ("あいうえおかきくけこ" * (characters // 10 + 1))[:characters]

    def rewrite(request, answer):
        if answer.get("code") != 0:
            return None
        answer["result"]["displayName"] = name
        return encoded(answer)

    return rewrite


def catalog_without_prices():
    """Every item of every catalog priced at 0 or below: nothing is for sale."""
    def rewrite(request, answer):
        if answer.get("code") != 0:
            return None
        for item in answer["result"]["catalog"]:
            item["prices"] = {currency: -price if n % 2 else 0
                              for n, (currency, price) in enumerate(item.get("prices", {}).items())}
        return encoded(answer)

    return rewrite
