"""Draws a survey as a PNG: the clear rate of each stage above, its median clear time below."""

from statistics import median

from PIL import Image, ImageDraw, ImageFont

from criteria import CLEAR_SECONDS, FIRST_AREA_RATE, LOWEST_STAGE_RATE, by
from tables import STAGES_PER_AREA, area_of

# The game's own fallback face, which every install has.
FONT = "/usr/share/fonts/opentype/ipaexfont-gothic/ipaexg.ttf"
WIDTH, LEFT, RIGHT = 1200, 64, 16
PANEL, GAP, TOP = 220, 64, 40
HIGHEST_SECONDS = 240
PAPER, INK, GRID, RATE, TIME, BAND = "#fffaf0", "#2b2740", "#d8d4e4", "#22b8a6", "#ff6b6b", "#fff0c8"


class Canvas:
    def __init__(self, stages, height):
        self.stages = stages
        self.image = Image.new("RGB", (WIDTH, height), PAPER)
        self.draw = ImageDraw.Draw(self.image)
        self.fonts = {}

    def x(self, stage):
        step = (WIDTH - LEFT - RIGHT) / len(self.stages)
        return LEFT + step * (self.stages.index(stage) + 0.5), step

    def text(self, x, y, words, anchor="ms", size=13):
        font = self.fonts.setdefault(size, ImageFont.truetype(FONT, size))
        self.draw.text((x, y), words, fill=INK, font=font, anchor=anchor)

    def line(self, x1, y1, x2, y2, colour=GRID, dash=0):
        if not dash:
            self.draw.line([(x1, y1), (x2, y2)], fill=colour)
            return
        # Dashed lines here are all level.
        for start in range(int(x1), int(x2), 2 * dash):
            self.draw.line([(start, y1), (min(start + dash, x2), y2)], fill=colour)

    def panel(self, top, title, ticks, scale):
        """A frame with a title, a grid at those values and their labels; scale turns a value into a height."""
        self.text(LEFT, top - 12, title, anchor="ls", size=15)
        for value, label in ticks:
            y = top + PANEL - scale(value)
            self.line(LEFT, y, WIDTH - RIGHT, y)
            self.text(LEFT - 6, y, label, anchor="rm", size=12)
        for stage in self.stages:
            if stage % STAGES_PER_AREA == 1 or stage == self.stages[0]:
                x = self.x(stage)[0] - self.x(stage)[1] / 2
                self.line(x, top, x, top + PANEL)
                self.text(x + 3, top + PANEL + 4, f"{area_of(stage)}", anchor="lt", size=11)
        self.line(LEFT, top + PANEL, WIDTH - RIGHT, top + PANEL, INK)


def rate_height(rate):
    return rate * PANEL


def seconds_height(seconds):
    return min(seconds, HIGHEST_SECONDS) / HIGHEST_SECONDS * PANEL


def rate_panel(canvas, rates, seeds):
    height = rate_height
    canvas.panel(TOP, f"Cleared, of {seeds} seeds a stage, by area (the floors: {LOWEST_STAGE_RATE:.0%} a stage, "
                 f"{FIRST_AREA_RATE:.0%} for area 1)", [(v / 4, f"{v * 25}%") for v in range(5)], height)
    for stage, rate in rates.items():
        x, step = canvas.x(stage)
        bottom = TOP + PANEL
        canvas.draw.rectangle([x - step * 0.4, bottom - height(rate), x + step * 0.4, bottom], fill=RATE)
    for floor in (LOWEST_STAGE_RATE, FIRST_AREA_RATE):
        y = TOP + PANEL - height(floor)
        canvas.line(LEFT, y, WIDTH - RIGHT, y, INK, dash=4)


def time_panel(canvas, seconds):
    top = TOP + PANEL + GAP
    height = seconds_height
    low, high = CLEAR_SECONDS
    canvas.draw.rectangle([LEFT, top + PANEL - height(high), WIDTH - RIGHT, top + PANEL - height(low)], fill=BAND)
    canvas.panel(top, f"Median clear, seconds of game time, by area (the band: {low} to {high} s)",
                 [(value, f"{value}") for value in range(0, HIGHEST_SECONDS + 1, 60)], height)
    points = [(canvas.x(stage)[0], top + PANEL - height(value)) for stage, value in seconds.items()]
    canvas.draw.line(points, fill=TIME, width=2)
    for x, y in points:
        canvas.draw.ellipse([x - 2.5, y - 2.5, x + 2.5, y + 2.5], fill=TIME)


def write(path, runs):
    stages = by(runs, lambda run: run.stage)
    canvas = Canvas(list(stages), TOP + 2 * PANEL + GAP + 28)
    rates = {stage: sum(run.cleared for run in plays) / len(plays) for stage, plays in stages.items()}
    rate_panel(canvas, rates, max(len(plays) for plays in stages.values()))
    clears = {stage: [run.seconds for run in plays if run.cleared] for stage, plays in stages.items()}
    time_panel(canvas, {stage: median(times) for stage, times in clears.items() if times})
    path.parent.mkdir(parents=True, exist_ok=True)
    canvas.image.save(path)
