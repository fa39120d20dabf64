"""Draws a survey as an SVG: the clear rate of each stage above, its median clear time below."""

from statistics import median
from xml.sax.saxutils import escape

from criteria import CLEAR_SECONDS, FIRST_AREA_RATE, LOWEST_STAGE_RATE, by
from tables import STAGES_PER_AREA, area_of

WIDTH, LEFT, RIGHT = 960, 56, 16
PANEL, GAP, TOP = 200, 56, 40
HIGHEST_SECONDS = 240
INK, GRID, RATE, TIME, BAND = "#2b2740", "#d8d4e4", "#22b8a6", "#ff6b6b", "#fff0c8"


class Canvas:
    def __init__(self, stages):
        self.stages = stages
        self.parts = []

    def x(self, stage):
        step = (WIDTH - LEFT - RIGHT) / len(self.stages)
        return LEFT + step * (self.stages.index(stage) + 0.5), step

    def add(self, element):
        self.parts.append(element)

    def text(self, x, y, words, anchor="middle", size=12):
        self.add(f'<text x="{x:.1f}" y="{y:.1f}" font-size="{size}" text-anchor="{anchor}" fill="{INK}">'
                 f"{escape(words)}</text>")

    def line(self, x1, y1, x2, y2, colour=GRID, dash=""):
        dashes = f' stroke-dasharray="{dash}"' if dash else ""
        self.add(f'<line x1="{x1:.1f}" y1="{y1:.1f}" x2="{x2:.1f}" y2="{y2:.1f}" stroke="{colour}"{dashes}/>')

    def panel(self, top, title, ticks, scale):
        """A frame with a title, a grid at those values and their labels; scale turns a value into a height."""
        self.text(LEFT, top - 10, title, anchor="start", size=14)
        for value, label in ticks:
            y = top + PANEL - scale(value)
            self.line(LEFT, y, WIDTH - RIGHT, y)
            self.text(LEFT - 6, y + 4, label, anchor="end", size=11)
        for stage in self.stages:
            if stage % STAGES_PER_AREA == 1 or stage == self.stages[0]:
                x = self.x(stage)[0] - self.x(stage)[1] / 2
                self.line(x, top, x, top + PANEL)
                if top == TOP:
                    self.text(x + 3, top + PANEL + 14, f"{area_of(stage)}", anchor="start", size=10)
        self.line(LEFT, top + PANEL, WIDTH - RIGHT, top + PANEL, INK)

    def svg(self, height):
        body = "\n".join(self.parts)
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{height}" '
                f'viewBox="0 0 {WIDTH} {height}" font-family="sans-serif">\n'
                f'<rect width="{WIDTH}" height="{height}" fill="#fffaf0"/>\n{body}\n</svg>\n')


def rate_height(rate):
    return rate * PANEL


def seconds_height(seconds):
    return min(seconds, HIGHEST_SECONDS) / HIGHEST_SECONDS * PANEL


def rate_panel(canvas, rates, seeds):
    height = rate_height
    canvas.panel(TOP, f"Cleared, of {seeds} seeds a stage (the area numbers below; the floors: {LOWEST_STAGE_RATE:.0%} "
                 f"a stage, {FIRST_AREA_RATE:.0%} for area 1)", [(v / 4, f"{v * 25}%") for v in range(5)], height)
    for stage, rate in rates.items():
        x, step = canvas.x(stage)
        canvas.add(f'<rect x="{x - step * 0.4:.1f}" y="{TOP + PANEL - height(rate):.1f}" width="{step * 0.8:.1f}" '
                   f'height="{height(rate):.1f}" fill="{RATE}"><title>stage {stage}: {rate:.0%}</title></rect>')
    for floor in (LOWEST_STAGE_RATE, FIRST_AREA_RATE):
        y = TOP + PANEL - height(floor)
        canvas.line(LEFT, y, WIDTH - RIGHT, y, INK, "4 3")


def time_panel(canvas, seconds):
    top = TOP + PANEL + GAP
    height = seconds_height
    low, high = CLEAR_SECONDS
    canvas.add(f'<rect x="{LEFT}" y="{top + PANEL - height(high):.1f}" width="{WIDTH - LEFT - RIGHT}" '
               f'height="{height(high) - height(low):.1f}" fill="{BAND}"/>')
    canvas.panel(top, f"Median clear, seconds of game time (the band: {low} to {high} s)",
                 [(value, f"{value}") for value in range(0, HIGHEST_SECONDS + 1, 60)], height)
    points = [(canvas.x(stage)[0], top + PANEL - height(value)) for stage, value in seconds.items()]
    path = " ".join(f"{x:.1f},{y:.1f}" for x, y in points)
    canvas.add(f'<polyline points="{path}" fill="none" stroke="{TIME}" stroke-width="1.5"/>')
    for (x, y), (stage, value) in zip(points, seconds.items()):
        canvas.add(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="2.2" fill="{TIME}"><title>stage {stage}: {value:.0f} s'
                   f"</title></circle>")
    return top + PANEL


def write(path, runs):
    stages = by(runs, lambda run: run.stage)
    canvas = Canvas(list(stages))
    rates = {stage: sum(run.cleared for run in plays) / len(plays) for stage, plays in stages.items()}
    rate_panel(canvas, rates, max(len(plays) for plays in stages.values()))
    clears = {stage: [run.seconds for run in plays if run.cleared] for stage, plays in stages.items()}
    bottom = time_panel(canvas, {stage: median(times) for stage, times in clears.items() if times})
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(canvas.svg(bottom + 24), encoding="utf-8")
