#!/usr/bin/python3
"""Plays stages with the bot over many seeds, writes the results and a chart, and checks the stages' balance.

    tools/balance/survey.py [--stages 1-150] [--seeds 20] [--jobs 4]

Each play is one `build/morvex-bot` process with a profile of its own. A stage that demands skill uses is played with
the cheapest skill; the others without one. It exits with 1 when a criterion fails (criteria.py says which).
"""

import argparse
import csv
import re
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path
from typing import NamedTuple

sys.path.insert(0, str(Path(__file__).resolve().parent))
import chart  # noqa: E402
import criteria  # noqa: E402
from tables import CHEAPEST_SKILL, LAST_STAGE, ROOT, stage_facts  # noqa: E402

# The bot's own default skill slot: none.
NO_SKILL = 16
MAX_JOBS = 4
# Game time after which a play is given up; far beyond the slowest clear that the criteria allow.
GIVE_UP_SECONDS = 600
OUTCOME = re.compile(r"stage (\d+) (cleared|not cleared) after (\d+) s: score (-?\d+), erased (\d+)")


class Run(NamedTuple):
    stage: int
    seed: int
    skill: int
    cleared: bool
    seconds: int
    score: int
    erased: int
    medals: str
    problems: int


def play(bot, facts, stage, seed):
    skill = CHEAPEST_SKILL if facts.demands_skill else NO_SKILL
    with tempfile.TemporaryDirectory(prefix="morvex-survey-") as profile:
        command = [str(bot), "--profile", profile, "--stage", str(stage), "--seed", str(seed), "--skill", str(skill),
                   "--seconds", str(GIVE_UP_SECONDS)]
        done = subprocess.run(command, capture_output=True, text=True, check=False)
    outcome = OUTCOME.search(done.stdout)
    if done.returncode not in (0, 1) or not outcome:
        raise RuntimeError(f"{' '.join(command)} failed ({done.returncode}): {done.stderr.strip()}")
    cleared = outcome[2] == "cleared"
    score = int(outcome[4])
    problems = sum(line.startswith("problem: ") for line in done.stdout.splitlines())
    medals = "".join(str(medal) for medal in facts.medals_won(cleared, score))
    return Run(stage, seed, skill, cleared, int(outcome[3]), score, int(outcome[5]), medals, problems)


def stage_range(text):
    first, _, last = text.partition("-")
    stages = range(int(first), int(last or first) + 1)
    if not stages or stages[0] < 1 or stages[-1] > LAST_STAGE:
        raise argparse.ArgumentTypeError(f"stages lie between 1 and {LAST_STAGE}")
    return stages


def arguments():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--stages", type=stage_range, default=range(1, LAST_STAGE + 1), help="a range such as 11-20")
    parser.add_argument("--seeds", type=int, default=20)
    parser.add_argument("--jobs", type=int, choices=range(1, MAX_JOBS + 1), default=MAX_JOBS)
    parser.add_argument("--bot", type=Path, default=ROOT / "build" / "morvex-bot")
    parser.add_argument("--csv", type=Path, default=ROOT / "build" / "balance" / "survey.csv")
    parser.add_argument("--chart", type=Path, default=ROOT / "build" / "balance" / "survey.png")
    return parser.parse_args()


def write_runs(path, runs):
    path.parent.mkdir(parents=True, exist_ok=True)
    with path.open("w", encoding="utf-8", newline="") as file:
        writer = csv.writer(file, lineterminator="\n")
        writer.writerow(Run._fields)
        writer.writerows(runs)


def survey(options, facts):
    games = [(stage, seed) for stage in options.stages for seed in range(1, options.seeds + 1)]
    runs = []
    with ThreadPoolExecutor(options.jobs) as pool:
        jobs = [pool.submit(play, options.bot, facts[stage], stage, seed) for stage, seed in games]
        for count, job in enumerate(jobs, start=1):
            runs.append(job.result())
            if count % options.seeds == 0:
                print(criteria.stage_line(runs[-options.seeds:]), flush=True)
    return runs


def main():
    options = arguments()
    facts = stage_facts()
    started = time.monotonic()
    runs = survey(options, facts)
    write_runs(options.csv, runs)
    chart.write(options.chart, runs)
    print(f"{len(runs)} plays in {time.monotonic() - started:.0f} s; {options.csv}, {options.chart}")
    failures = criteria.check(runs, facts)
    print(criteria.report(runs, facts, failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
