"""What the stages must hold over a survey, and the figures that show it."""

from collections import defaultdict
from statistics import median

from tables import CHEAPEST_SKILL, STAGES_PER_AREA, area_of, skill_price, starting_coins

FIRST_AREA_RATE = 0.9
LOWEST_STAGE_RATE = 0.4
CLEAR_SECONDS = (30, 180)
# An area is harder than the one before when it is cleared less often or takes longer. Within these margins two areas
# count as alike, since twenty seeds a stage leave that much to chance.
RATE_MARGIN = 0.03
SECONDS_MARGIN = 3
# Gently: no steeper step than this from one area to the next.
STEEPEST_RATE_FALL = 0.15
STEEPEST_TIME_RISE = 30


class Figures:
    """Clear rate, median clear time and medals of a group of plays."""

    def __init__(self, runs):
        self.plays = len(runs)
        clears = [run for run in runs if run.cleared]
        self.rate = len(clears) / self.plays if self.plays else 0
        self.seconds = median(run.seconds for run in clears) if clears else None
        self.medals = {medal: sum(str(medal) in run.medals for run in runs) for medal in range(1, 5)}
        self.problems = sum(run.problems for run in runs)

    def seconds_text(self):
        return f"{self.seconds:.0f} s" if self.seconds is not None else "none"

    def line(self):
        seconds = f"{self.seconds_text():>6}"
        medals = " ".join(f"{count:2}" for count in self.medals.values())
        return f"cleared {self.rate:4.0%}, median {seconds}, medals {medals}"


def by(runs, key):
    groups = defaultdict(list)
    for run in runs:
        groups[key(run)].append(run)
    return dict(sorted(groups.items()))


def stage_line(runs):
    return f"stage {runs[0].stage:3}: {Figures(runs).line()}"


def complete_areas(runs):
    """The areas of which every stage was surveyed, with their figures."""
    stages = by(runs, lambda run: run.stage)
    areas = by(runs, lambda run: area_of(run.stage))
    return {area: Figures(plays) for area, plays in areas.items()
            if all((area - 1) * STAGES_PER_AREA + place in stages for place in range(1, STAGES_PER_AREA + 1))}


def stage_failures(stage, figures):
    if figures.rate < LOWEST_STAGE_RATE:
        yield f"stage {stage} is cleared {figures.rate:.0%} of the time, less than {LOWEST_STAGE_RATE:.0%}"
    low, high = CLEAR_SECONDS
    if figures.seconds is not None and not low <= figures.seconds <= high:
        yield f"stage {stage}'s median clear takes {figures.seconds:.0f} s, outside {low} to {high} s"
    for medal in range(1, 4):
        if figures.medals[medal] == 0:
            yield f"stage {stage}'s medal {medal} is won in no play"


def area_failures(areas):
    if 1 in areas and areas[1].rate < FIRST_AREA_RATE:
        yield f"area 1 is cleared {areas[1].rate:.0%} of the time, less than {FIRST_AREA_RATE:.0%}"
    for area in areas:
        before, now = areas.get(area - 1), areas[area]
        if not before or before.seconds is None or now.seconds is None:
            continue
        easier = now.rate > before.rate + RATE_MARGIN and now.seconds < before.seconds - SECONDS_MARGIN
        if easier:
            yield f"area {area} is easier than area {area - 1}: cleared more often, and sooner"
        if before.rate - now.rate > STEEPEST_RATE_FALL or now.seconds - before.seconds > STEEPEST_TIME_RISE:
            yield f"area {area} is much harder than area {area - 1}"


def coin_failures(runs, facts):
    """A player without coins or skill items who faces a stage that demands a skill must be able to earn the price.

    The first three medals of a stage pay once; the fourth pays every time that a play reaches it. So a stage before it
    that demands no skill and whose fourth medal some play wins is a source of as many coins as she needs."""
    stages = by(runs, lambda run: run.stage)
    earning = [stage for stage, plays in stages.items()
               if not facts[stage].demands_skill and Figures(plays).medals[4] > 0]
    for stage in stages:
        if facts[stage].demands_skill and not any(source < stage for source in earning):
            yield f"stage {stage} demands a skill, and no stage before it pays a coin on every play"


def check(runs, facts):
    failures = []
    for stage, plays in by(runs, lambda run: run.stage).items():
        failures += stage_failures(stage, Figures(plays))
    failures += area_failures(complete_areas(runs))
    failures += coin_failures(runs, facts)
    return failures


def report(runs, facts, failures):
    areas = complete_areas(runs)
    stages = {stage: Figures(plays) for stage, plays in by(runs, lambda run: run.stage).items()}
    lines = ["| Area | Cleared | Median clear | Weakest stage | Medals 1-4 won | Problems |", "|---|---|---|---|---|---|"]
    for area, figures in areas.items():
        own = {stage: figures for stage, figures in stages.items() if area_of(stage) == area}
        weakest = min(own, key=lambda stage: own[stage].rate)
        medals = " / ".join(f"{count / figures.plays:.0%}" for count in figures.medals.values())
        lines.append(f"| {area} | {figures.rate:.0%} | {figures.seconds_text()} | {weakest}: {own[weakest].rate:.0%} "
                     f"| {medals} | {figures.problems} |")
    earning = [stage for stage, figures in stages.items() if not facts[stage].demands_skill and figures.medals[4]]
    lines += ["", f"A new account has {starting_coins()} free coins; the cheapest skill costs "
                  f"{skill_price(CHEAPEST_SKILL)}. Stages without a skill target that pay the fourth medal on some play: "
                  f"{len(earning)} of {sum(not facts[stage].demands_skill for stage in stages)}, the first {earning[:1]}."]
    lines += [""] + ([f"FAILED: {failure}" for failure in failures] or ["Every criterion holds."])
    return "\n".join(lines)
