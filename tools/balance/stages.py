#!/usr/bin/python3
"""Rewrites the stage tables in content/tables/ from the curves below. Run it after changing them or a base score.

A stage's size is its workload: about how many blocks are erased on the way to the clear. Targets and medals follow
from it. Blocks come at the same pace in every stage (Respawn.csv), faster the more are erased, so a larger workload
is both longer and more dangerous: 30 blocks take some 50 s, 90 take 100 s, 140 take 135 s.
"""

import csv
from dataclasses import dataclass
from pathlib import Path
from typing import NamedTuple

TABLES = Path(__file__).resolve().parents[2] / "content" / "tables"


class Area(NamedTuple):
    workload: int
    kinds: int  # 5, or 6 for a much harder field; the last area has no sixth kind
    titles: str


AREAS = [
    Area(30, 5, "はじめての出勤 満員電車 覚えることだらけ 笑顔の練習 秘密の特技 朝のラッシュ 遅延証明書 ワンオペの夜 繁忙期 店長の面談"),
    Area(36, 5, "名札に肩書き 店長のお小言 穴だらけのシフト 頼れる先輩 新人教育 朝礼が長い 閉店後の反省会 連休の戦場 棚卸し 社員登用試験"),
    Area(42, 5, "入社式 もう先輩？ 研修の日々 名刺交換 歓迎会の一発芸 教えて先輩 指導係デビュー 初任給の現実 配属先の洗礼 はじめての査定"),
    Area(48, 5, "長い肩書き 給与明細 雑務の山 根回し入門 表計算の達人 手当はどこへ 給料日前 月末の締め 終電ダッシュ 昇格面談"),
    Area(54, 5, "板ばさみ 土曜の呼び出し 会議のための会議 ほめて伸ばす 代理の代理 消えた三連休 代休の行方 同期の出世 火消し当番 リーダー試験"),
    Area(60, 5, "チーム結成 誰のせい？ 問題山積み 心をひとつに 采配の見せ場 謝るのも仕事 始末書の書き方 相談窓口 チームの危機 社内表彰"),
    Area(67, 5, "現場入り 鬼の現場監督 走れ買い出し お弁当の手配 機転の勝負 怒号の朝 言い返す勇気 徹夜の準備 本番五分前 独り立ち"),
    Area(74, 5, "初監督 その一言アウト 修正の嵐 いい感じで こだわりの演出 職場の大掃除 毅然とお断り 出張つづき 競合コンペ 代表作"),
    Area(81, 5, "予算の番人 鳴りやまぬ電話 日程パズル 接待の心得 値切りの技 おわび行脚 日帰り弾丸出張 納期前夜 見積もり地獄 企画会議"),
    Area(88, 5, "大型企画 宿敵あらわる 勝負の四半期 話題づくり 奥の手 発売日かぶり 追い込み 起死回生 社運をかけて 大ヒット"),
    Area(95, 5, "役員フロア 破談の知らせ 取締役会 株主へのお便り 経営判断 赤字の説明 再建計画 眠れぬ夜 決算発表 株主総会"),
    Area(102, 5, "専務のいす 真っ赤なチャート 派閥の地図 ゴルフ外交 鶴のひと声 重たいバッジ 市場との対話 社内デジタル化 水面下の攻防 頂上の手前"),
    Area(109, 5, "社長の右腕 定時のない世界 留守をあずかる 人望あつめ 懐刀 二十四時間役員 多数派工作 買収のうわさ 緊急記者会見 次期社長指名"),
    Area(116, 5, "就任あいさつ 再起動って何？ 決裁の山 会社の顔 トップ会談 画面が映らない 買収防衛戦 海外一号店 百年の計 勇退の花道"),
    Area(124, 5, "会長室の朝 週刊誌の見出し 悩みは尽きない 自伝の出版 伝説の一喝 世界行脚 名誉ばん回 後継者えらび 最後の大仕事 おつかれさま！"),
]

# An area's workload grows by this share from its first stage to its tenth.
RISE_WITHIN_AREA = 0.2

# What a player who takes every chain as it comes gets out of a workload.
# A combo of this many erases takes a workload of 30; longer ones must outlast ever shorter windows (Combo.csv), so the
# target grows slower than the workload.
COMBO_AT_30 = 6
COMBO_GROWTH = 0.8
BLOCKS_PER_SKILL_USE = 18
SHARE_OF_EACH_KIND = {1: 1.0, 2: 0.85, 5: 0.6}  # by the number of target kinds: the unluckiest one decides


def points_per_block(base_score):
    return 38 * base_score + 12


# What a clear scores, by the stage's place in its area, as shares of the workload's score in the first area and in the
# last (and on a straight line between). They are the medians of the bot's clears (docs/balance.md); what a place asks
# for and how the area's character scores make them differ.
CLEAR_SCORE_SHARES = {2: (0.83, 1.2), 3: (1.09, 0.81), 4: (0.62, 0.83), 5: (1.23, 1.25), 6: (1.04, 1.16),
                      7: (1.58, 1.44), 8: (1.04, 0.97), 9: (2.45, 1.38), 10: (1.54, 1.74)}
# Medals 2 to 4, as shares of that. Stages differ from their line by up to a fifth, and the medals must be won by some.
MEDAL_SHARES = (0.8, 0.9, 1.15)
# A score stage ends with the chain that passes its target, so its medals ask for a long last chain instead: this many
# chains of three above the target.
MEDAL_OVERSHOOTS = (0.35, 0.7, 1.6)


class Goals(NamedTuple):
    score: bool = False
    kinds: int = 0
    combo: bool = False
    skill: bool = False


def goals_of(area, place):
    """The pause panel picks its progress lines by the same pattern, so this is not a matter of tuning."""
    few = 1 if area <= 8 else 2
    return [Goals(score=True), Goals(kinds=1), Goals(kinds=5), Goals(combo=True), Goals(skill=True),
            Goals(kinds=few, combo=True), Goals(kinds=few, skill=True), Goals(kinds=5, combo=True),
            Goals(kinds=5, skill=True), Goals(combo=True, skill=True)][place - 1]


def first_kind(area):
    return {1: 1, 2: 3}.get(area, 2 * area + 1)


def read_column(table, name):
    with (TABLES / f"{table}.csv").open(encoding="utf-8", newline="") as file:
        return {int(row["id"]): row[name] for row in list(csv.DictReader(file))[1:]}


STRESS_NAMES = read_column("StressNameMaster", "name")
BASE_SCORES = {rank: float(value) for rank, value in read_column("Character", "baseScore").items()}
RANKS = ["PartTimeJob", "PartTimeJobManager", "NewEmployees", "AssistantManager", "SubLeader", "TeamLeader",
         "AssistantDirector", "Director", "AssistantProducer", "Producer", "BoardDirector", "SeniorManagingDirector",
         "VicePresident", "CEO", "Chairman"]
STAGES_PER_AREA = 10
LAST_STAGE = len(AREAS) * STAGES_PER_AREA
EVENT_STAGE = LAST_STAGE + 1
EVENT_CHARACTER = 16
OUT_OF_REACH = 999_999_999


def rounded(value, step):
    return round(value / step) * step


@dataclass
class Stage:
    id: int

    def __post_init__(self):
        self.area, self.place = (index + 1 for index in divmod(self.id - 1, STAGES_PER_AREA))
        area, goals = AREAS[self.area - 1], goals_of(self.area, self.place)
        self.name = f"{self.area}-{self.place} {area.titles.split()[self.place - 1]}"
        self.workload = area.workload * (1 + RISE_WITHIN_AREA * (self.place - 1) / (STAGES_PER_AREA - 1))
        self.kinds = range(first_kind(self.area), first_kind(self.area) + area.kinds)
        self.score = rounded(self.workload_score(self.area), 100) if goals.score else 0
        self.combo = round(COMBO_AT_30 * (self.workload / 30) ** COMBO_GROWTH) if goals.combo else 0
        self.skill_uses = round(self.workload / BLOCKS_PER_SKILL_USE) if goals.skill else 0
        self.counts = [round(self.workload / area.kinds * SHARE_OF_EACH_KIND[goals.kinds]) if index < goals.kinds else 0
                       for index in range(5)]

    def workload_score(self, rank):
        return self.workload * points_per_block(BASE_SCORES[rank])

    def clear_score(self, rank):
        first, last = CLEAR_SCORE_SHARES[self.place]
        share = first + (last - first) * (self.area - 1) / (len(AREAS) - 1)
        return share * self.workload_score(rank)

    def medals(self, rank=None):
        rank = rank or self.area
        if self.score:
            return [self.score + rounded(chains * 100 * BASE_SCORES[rank], 10) for chains in MEDAL_OVERSHOOTS]
        return [rounded(share * self.clear_score(rank), 100) for share in MEDAL_SHARES]

    def conditions(self):
        names = [f"「{STRESS_NAMES[kind]}」" for kind, count in zip(self.kinds, self.counts) if count]
        erase = {1: "{0}を{count}個消そう", 2: "{0}{1}を各{count}個消そう", 5: "5種類のストレスを各{count}個消そう"}
        lines = [self.score and f"スコアを{self.score}点かせごう",
                 names and erase[len(names)].format(*names, count=self.counts[0]),
                 self.combo and f"いいねを{self.combo}回つなげよう",
                 self.skill_uses and f"スキルを{self.skill_uses}回使おう"]
        return [line for line in lines if line]


def stage_master(stages):
    yield ["id", "name", "workload", "clearScore", "clearCombo",
           *(f"clearStress{column}_{n}" for n in range(1, 7) for column in ("ID", "DeleteNum")),
           "clear_Skill_Count", "stress_Appearance", "NextStageID", "Morvex＿ID"]
    for stage in stages:
        # The sixth kind is no target: it is the upper end of the range that the kinds are drawn from.
        targets = [cell for pair in zip(stage.kinds, stage.counts) for cell in pair] + [stage.kinds[-1], 0]
        promotes = stage.place == STAGES_PER_AREA and stage.id != LAST_STAGE
        yield [stage.id, stage.name, round(stage.workload), stage.score, stage.combo, *targets, stage.skill_uses,
               len(stage.kinds), 0 if stage.id == LAST_STAGE else stage.id + 1, stage.area + promotes]
    yield [EVENT_STAGE, "イベントステージ", "", OUT_OF_REACH, 0, *[0] * 12, 0, 5, 0, EVENT_CHARACTER]


def clear_bonus(stages):
    yield ["id", "clearBounus_1", "", "clearBonus_2", "", "clearBonus_3", "", "clearBonus_4",
           *(f"clearBonus_{rank}" for rank in RANKS)]
    for stage in stages:
        second, third, fourth = stage.medals()
        # The fourth coin needs both clearBonus_4 and the rank's column, and the player is only told the latter.
        by_rank = [max(fourth, stage.medals(rank)[-1]) for rank in range(1, len(RANKS) + 1)]
        yield [stage.id, 0, "", second, "", third, "", fourth, *by_rank]
    yield [EVENT_STAGE, 0, *["", OUT_OF_REACH] * 3, *[OUT_OF_REACH] * len(RANKS)]


def select_text_master(stages):
    yield ["id", "stageName", "clearConditions", "clearConditions2", "scoreStandard", "scoreStandard2", "scoreAdd_1"]
    for stage in stages:
        second, third, _ = stage.medals()
        # The pause panel lists scoreStandard2 above scoreStandard.
        yield [stage.id, stage.name, *(stage.conditions() + [""])[:2], f"・{third}点以上でMコイン3枚目獲得",
               f"・{second}点以上でMコイン2枚目獲得", "・{0}点以上獲得でMコイン追加で1枚獲得"]
    yield [EVENT_STAGE, "イベントステージ", "ランキング上位をめざそう", "ゲームオーバーまでの記録で勝負！", "", "", ""]


def stress_master(stages):
    yield ["id", "area", *(f"{column}_{n}" for n in range(1, 7) for column in ("name", "enemyID"))]
    for stage in stages[::STAGES_PER_AREA]:
        kinds = (list(stage.kinds) + [0])[:6]
        yield [stage.area, RANKS[stage.area - 1], *(cell for kind in kinds for cell in (STRESS_NAMES.get(kind), kind))]


def write(table, rows):
    names, *records = rows
    with (TABLES / f"{table}.csv").open("w", encoding="utf-8", newline="") as file:
        notes = ["written by tools/balance/stages.py: change that and run it"]
        csv.writer(file, lineterminator="\n").writerows([names, notes, *records])


def main():
    stages = [Stage(number) for number in range(1, LAST_STAGE + 1)]
    write("StageMaster", stage_master(stages))
    write("clear_bonus", clear_bonus(stages))
    write("SelectTextMaster", select_text_master(stages))
    write("StressMaster", stress_master(stages))


if __name__ == "__main__":
    main()
