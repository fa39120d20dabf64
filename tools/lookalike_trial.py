#!/usr/bin/env python3
"""Tries the look-alikes of thirty names on morvex-server, on the loopback only, and prints the figures.

    tools/lookalike_trial.py [--lookalikes build/morvex-lookalikes] [--data DATA_FOLDER] [build/morvex-server ...]

`morvex-lookalikes` makes the variants from ICU's confusables data: each name with one character put in the place of
one drawn alike, and the same of the name in capitals. For each server program the trial starts a new server on a file
of its own, gives thirty players the names, and has one more player ask for every variant in turn. A variant that this
player gets passes for a name held by another. Given several programs, say one before a change and one after, it
tries each in turn, so that their figures come from one run on one machine.
"""

import argparse
import collections
import json
import subprocess
import sys
import tempfile
import unicodedata
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from server_trial import log_in, post, start_server  # noqa: E402

NAMES = ["Alice", "Olivia", "Bob", "Mike", "COOL", "Emma", "Liam", "Noah", "Sophia", "Lucas", "Kenji", "Yuki",
         "Sakura", "Haruto", "Aoi Ren",
         "あおい", "さくら", "ゆうと", "はると", "ひなた", "アオイ", "カイト", "ユウキ", "ハルト", "山田花子",
         "田中一郎", "佐藤タロウ", "ラーメン王", "ヘイワ", "ロボ太郎"]

ANSWERS = {0: "taken", 1058: "refused as another's", 1000: "refused as no name"}


def variants_of(lookalikes):
    made = subprocess.run([lookalikes], input="\n".join(NAMES) + "\n", capture_output=True, text=True, check=True)
    return [json.loads(line) for line in made.stdout.split("\n") if line]


def rename(port, player, name, source):
    return post(port, {"operation": "UpdateDisplayName", "token": player["token"],
                       "arguments": {"displayName": name}}, source).get("code")


def try_variants(program, data, variants):
    """The answer to each variant, from a new server where thirty players hold the names."""
    with tempfile.TemporaryDirectory() as folder:
        server, port = start_server(program, data, Path(folder) / "trial.db")
        try:
            for n, name in enumerate(NAMES):
                source = f"127.0.20.{n + 1}"  # one account an address, well under its limit
                code = rename(port, log_in(port, f"holder {n}", source), name, source)
                if code != 0:
                    raise RuntimeError(f"{program}: {name} not given to its holder: {code}")
            asker = log_in(port, "asker", "127.0.21.1")
            return [rename(port, asker, variant["variant"], "127.0.21.1") for variant in variants]
        finally:
            server.kill()
            server.wait()


def character(code):
    text = chr(int(code[2:], 16))
    return f"{code} {unicodedata.name(text, '?')} ({text})"


def summary(program, variants, answers):
    counts = collections.Counter(ANSWERS.get(code, str(code)) for code in answers)
    cased = sum(v.get("capitals", False) or v.get("case", False) for v in variants)
    taken_cased = sum((v.get("capitals", False) or v.get("case", False)) and code == 0
                      for v, code in zip(variants, answers))
    print(f"{program}: {len(variants)} variants ({cased} of the names in capitals): "
          + ", ".join(f"{count} {what}" for what, count in sorted(counts.items()))
          + f"; of those in capitals {taken_cased} taken")


def listed(variants, answers, answer):
    """The substitutions that got this answer, each with the variants that it got it in."""
    by_change = collections.defaultdict(list)
    for variant, code in zip(variants, answers):
        if code == answer:
            change = (variant["from"], variant["to"]) if "from" in variant else ("case", "case")
            by_change[change].append(variant["variant"])
    for (old, new), names in sorted(by_change.items()):
        what = "in capitals" if old == "case" else f"{character(old)} as {character(new)}"
        print(f"  {what}: {', '.join(names)}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    root = Path(__file__).resolve().parent.parent
    parser.add_argument("--lookalikes", default=str(root / "build" / "morvex-lookalikes"))
    parser.add_argument("--data", default=str(root / "tests" / "service" / "data"))
    parser.add_argument("programs", nargs="*", default=[str(root / "build" / "morvex-server")])
    arguments = parser.parse_args()
    variants = variants_of(arguments.lookalikes)
    print(f"{len(NAMES)} names, {len(variants)} variants from ICU's confusables")
    for program in arguments.programs:
        answers = try_variants(program, arguments.data, variants)
        summary(program, variants, answers)
        for answer, what in ((0, "taken"), (1000, "refused as no name")):
            print(f"  {what}:")
            listed(variants, answers, answer)


if __name__ == "__main__":
    main()
