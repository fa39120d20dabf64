"""What the survey reads from the content's sources: each stage's targets and medal thresholds, and what a skill costs."""

import csv
import json
from pathlib import Path
from typing import NamedTuple

ROOT = Path(__file__).resolve().parents[2]
TABLES = ROOT / "content" / "tables"
CATALOGS = ROOT / "content" / "service" / "catalogs.json"
STAGES_PER_AREA = 10
LAST_STAGE = 150
# The one skill that is sold from the first area on, for the fewest coins; its gauge is also the shortest.
CHEAPEST_SKILL = 1
# The currency that the shop charges a price in.
CHARGED_CURRENCY = "WM"
# A new account's free coins.
STARTING_COINS_CURRENCY = "MF"


def records(table):
    """The rows of a table after its names and notes, as dicts by column name."""
    with (TABLES / f"{table}.csv").open(encoding="utf-8", newline="") as file:
        rows = list(csv.reader(file))
    names = rows[0]
    return [dict(zip(names, row)) for row in rows[2:] if row and not row[0].startswith("//")]


class StageFacts(NamedTuple):
    id: int
    area: int
    skill_uses: int
    # Medals 1 to 3, then the fourth's own threshold and that of the rank that plays the stage's area.
    thresholds: tuple

    @property
    def demands_skill(self):
        return self.skill_uses > 0

    def medals_won(self, cleared, score):
        """Which of the four medals a first play of the stage with that result earns: each needs the one before."""
        won = []
        for medal, threshold in enumerate(self.thresholds[:3], start=1):
            if not cleared or score < threshold or len(won) != medal - 1:
                break
            won.append(medal)
        if len(won) == 3 and score >= max(self.thresholds[3:]):
            won.append(4)
        return won


def area_of(stage):
    return (stage - 1) // STAGES_PER_AREA + 1


def stage_facts():
    """By stage id, 1 to 150."""
    skill_uses = {int(row["id"]): int(row["clear_Skill_Count"]) for row in records("StageMaster")}
    rank_columns = [name for name in records_header("clear_bonus") if name.startswith("clearBonus_") and
                    not name[len("clearBonus_"):].isdigit()]
    facts = {}
    for row in records("clear_bonus"):
        stage = int(row["id"])
        if stage > LAST_STAGE:
            continue
        area = area_of(stage)
        medals = (int(row["clearBounus_1"]), int(row["clearBonus_2"]), int(row["clearBonus_3"]),
                  int(row["clearBonus_4"]), int(row[rank_columns[area - 1]]))
        facts[stage] = StageFacts(stage, area, skill_uses[stage], medals)
    return facts


def records_header(table):
    with (TABLES / f"{table}.csv").open(encoding="utf-8", newline="") as file:
        return next(csv.reader(file))


def skill_price(slot):
    catalog = json.loads(CATALOGS.read_text(encoding="utf-8"))["Skill"]
    item = next(item for item in catalog if item["itemId"] == f"Skill{slot:03}")
    return item["prices"][CHARGED_CURRENCY]


def starting_coins():
    currencies = json.loads((CATALOGS.parent / "currencies.json").read_text(encoding="utf-8"))
    return currencies[STARTING_COINS_CURRENCY]["startingBalance"]
