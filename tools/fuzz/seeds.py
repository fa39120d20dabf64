"""Makes the fuzzers' first corpus from real files: a profile that the driver plays for a while, what its service
stored, what a morvex-server answers to each kind of call, the built photo archive and the game's own texts."""

import hashlib
import io
import json
import pathlib
import sqlite3
import subprocess
import sys
import tempfile
import urllib.request
import zipfile

ROOT = pathlib.Path(__file__).resolve().parents[2]
BUILD = ROOT / "build"
sys.path.insert(0, str(ROOT / "content" / "photos"))
import archive  # noqa: E402


def write(folder, name, data):
    folder.mkdir(parents=True, exist_ok=True)
    data = data.encode() if isinstance(data, str) else data
    (folder / f"{name}-{hashlib.sha1(data).hexdigest()[:8]}").write_bytes(data)


def played_profile(folder):
    script = "frames 3000\nquit\n"
    subprocess.run([BUILD / "morvex-drive", "--profile", folder, "--stage", "2"], input=script.encode(),
                   stdout=subprocess.DEVNULL, check=True)
    return folder


def requests():
    return (ROOT / "tools" / "fuzz" / "requests.jsonl").read_text().splitlines()


def http(body):
    return (f"POST /call HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
            f"Content-Length: {len(body.encode())}\r\n\r\n{body}")


def chunked(body):
    data = body.encode()
    return (b"POST /call HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n\r\n" +
            f"{len(data):x}\r\n".encode() + data + b"\r\n0\r\n\r\n")


def server_answers(folder):
    server = subprocess.Popen([BUILD / "morvex-server", "--db", folder / "server.db", "--port", "0"],
                              stdout=subprocess.PIPE, text=True)
    try:
        address = server.stdout.readline().split()[-1]

        def call(text):
            post = urllib.request.Request(address + "/call", text.encode(), {"Content-Type": "application/json"})
            with urllib.request.urlopen(post) as answer:
                return answer.read()

        login = json.loads(call(requests()[0]))["result"]
        return [call(line.replace("$T", login["token"]).replace("$P", login["playerId"])) for line in requests()]
    finally:
        server.terminate()
        server.wait()


def plain_archive():
    password = json.loads((ROOT / "content" / "settings" / "settings.json").read_text())["archivePassword"]
    plain = archive.enciphered((BUILD / "data" / "Android" / "ephotos").read_bytes(), password, "photos")
    with zipfile.ZipFile(io.BytesIO(plain)) as whole:
        small = sorted(whole.infolist(), key=lambda entry: entry.file_size)[:3]
        return archive.packed({entry.filename: whole.read(entry) for entry in small})


def rich_texts():
    rows = json.loads((BUILD / "data" / "tables" / "TextMaster.json").read_text())
    texts = [row[1] for row in rows if len(row) > 1]
    return [text for text in texts if "<sprite" in text or "\n" in text][:40]


def main(corpus):
    corpus = pathlib.Path(corpus)
    with tempfile.TemporaryDirectory() as scratch:
        profile = played_profile(pathlib.Path(scratch) / "profile")
        for name in ("preferences.json", "save.json"):
            if (profile / name).exists():
                write(corpus / "stores", name, (profile / name).read_bytes())
        write(corpus / "stores", "settings", (BUILD / "data" / "settings.json").read_bytes())
        with sqlite3.connect(profile / "service.db") as service:
            for key, value in service.execute("SELECT key, value FROM user_data"):
                write(corpus / "player_data", key, value)
            for (answer,) in service.execute("SELECT answer FROM answers"):
                write(corpus / "service_answer", "stored", answer)
        for answer in server_answers(pathlib.Path(scratch)):
            write(corpus / "service_answer", "served", answer)
    for line in requests():
        write(corpus / "service_request", "request", line)
        write(corpus / "http_request", "post", http(line))
    write(corpus / "http_request", "chunked", chunked(requests()[-1]))
    write(corpus / "archive", "photos", plain_archive())
    for text in rich_texts():
        write(corpus / "rich_text", "text", text)


if __name__ == "__main__":
    main(sys.argv[1])
