/*
 * Turns the stage's targets and the play's progress towards them into short texts such as "3/10"
 * and puts them on the panel's labels. A stage id is split into an area and a place in it: the
 * place picks the kinds of target from a table, the area picks the stress pictures and, for one
 * kind, how many. One class keeps the two finished strings, and the other has them rebuilt and
 * copies them at each update. In event mode it leaves those strings alone and words the event's
 * rule instead.
 */
#include "stage/clear_conditions.hpp"

#include "backend/events/event_data.hpp"
#include "engine/ui/text.hpp"
#include "foundation/common.hpp"
#include "foundation/master/cursors.hpp"
#include "foundation/master/master_data.hpp"
#include "foundation/state/game_system_manager.hpp"
#include "foundation/text/text.hpp"
#include "puzzle/chain/draw_line.hpp"
#include "puzzle/play_manager.hpp"
#include "screens/home/areas.hpp"
#include "stage/rules.hpp"

#include <fmt/format.h>

namespace morvex {
namespace {

/// From this area on, counted from 0, a stage with two targets asks for two kinds of stress.
constexpr int kFirstAreaOfPairs = 8;

// The three stress kinds differ only in how many entries `stressList` writes: one, one or two by
// area, or five.
enum class Piece { None, Score, Combo, Skill, OneStress, FewStresses, AllStresses };

// Indexed by the place, counted from 0; each pair holds the first and the second target. With ten
// stages to an area, stage 17 gives 16 % 10 = 6, so it asks for a few stresses and for skills.
constexpr std::pair<Piece, Piece> kPiecesByPlace[kStagesPerArea] = {
    {Piece::Score, Piece::None},        {Piece::OneStress, Piece::None},    {Piece::AllStresses, Piece::None},
    {Piece::Combo, Piece::None},        {Piece::Skill, Piece::None},        {Piece::FewStresses, Piece::Combo},
    {Piece::FewStresses, Piece::Skill}, {Piece::AllStresses, Piece::Combo}, {Piece::AllStresses, Piece::Skill},
    {Piece::Combo, Piece::Skill},
};

// The count isn't capped, so 12 of 10 reads "12/10".
std::string progress(int count, int target) {
    return fmt::format("{}/{}", count, target);
}

std::string stressList(const StageMasterRecord& stage, int area, int entries) {
    // Picture numbers run on across the areas: areas 0 to 3 start at 0, 2, 6 and 8. Counts and
    // targets start at index 0 in each area, so the first entry of area 8 pairs picture 18 with
    // count 0.
    const int firstPicture = area < 2 ? 2 * area : 2 * area + 2;
    std::string list;
    for (int k = 0; k < entries; ++k) {
        list += fmt::format("{}<sprite name=stresses_{}>:{}", k > 0 ? " " : "", firstPicture + k,
                            progress(DrawLineModel::Instance()->blockDelete_Num[k], stage.clearStressDeleteNum[k]));
    }
    return list;
}

std::string wordsFor(Piece piece, const StageMasterRecord& stage) {
    const PuzzleSystemManager& play = currentPlay();
    const int area = (stage.id - 1) / kStagesPerArea;
    // Has an effect only where the stage asks for a combo: with ten stages to an area, that is the
    // first target of 14 and the second of 136.
    const bool namesRate = stage.id == 14 || stage.id == 136;
    switch (piece) {
    case Piece::None: break;
    case Piece::Score: return progress(play.Score, stage.clearScore);
    case Piece::Combo:
        return (namesRate ? textOf("Main/Conditions/Rate") : "") + progress(play.MaxCombo, stage.clearCombo);
    case Piece::Skill: return progress(play.SkillBootCount, stage.clear_Skill_Count);
    case Piece::OneStress: return stressList(stage, area, 1);
    case Piece::FewStresses: return stressList(stage, area, area < kFirstAreaOfPairs ? 1 : 2);
    case Piece::AllStresses: return stressList(stage, area, 5);
    }
    // Reached by `None`, which empties the text, so no second target lingers from an earlier
    // stage.
    return {};
}

} // namespace

void PauseClearConditonController::ClearConditon() {
    const StageMasterRecord& stage = MasterStageMaster::record();
    // Must precede the table lookup: an id of 0 would give a negative index.
    if (stage.id < 1 || stage.id > Common::kLastMainStage) return;
    const auto [first, second] = kPiecesByPlace[(stage.id - 1) % kStagesPerArea];
    ClearCondition = wordsFor(first, stage);
    ClearCondition2 = wordsFor(second, stage);
}

void PauseClearController::start() {
    // The selection comes first because the record read below, and again in `StartBounusMcoinSet`,
    // depends on it.
    MasterSelectTextMaster::select(Common::StageID());
    const SelectTextMasterRecord& words = MasterSelectTextMaster::record();
    const bool event = gameState().EventMode;
    parts_.clearConditions->setText(words.clearConditions);
    parts_.clearConditions2->setText(words.clearConditions2);
    parts_.clearMcoinText->setText(event ? "" : textOf("Main/Conditions/FirstCoin"));
    parts_.clearStandard_1->setText(words.scoreStandard2);
    parts_.clearStandard_2->setText(words.scoreStandard);
    StartBounusMcoinSet();
    parts_.EventPopup->setActive(event);
    parts_.ScoreTItle->setActive(!event);
    // Comes last: in an event it replaces the condition text set above. If the event has no rule,
    // that text stays.
    OnUpdateText();
}

void PauseClearController::OnUpdateText() {
    if (gameState().EventMode) return EventModeTextCondions();
    PauseClearConditonController& texts = *PauseClearConditonController::Instance();
    texts.ClearConditon();
    parts_.clearConditions_Count->setText(texts.ClearCondition);
    parts_.clearConditions2_Count->setText(texts.ClearCondition2);
}

void PauseClearController::EventModeTextCondions() {
    const std::optional<EventRule> rule = eventRule();
    if (!rule) return;
    std::string target;
    if (rule == EventRule::TargetBlocks) {
        // Needs at least one entry in `EnemyID`. Kinds count from 1 here and from 0 in the text,
        // so kind 3 is passed as "2".
        const int kind = masterRecord<EventMasterRecord>(currentEvent().ID).EnemyID.front();
        target = textOf("Main/EventDeleteStress_NamePass", std::to_string(kind - 1));
    }
    parts_.clearConditions->setText(conditionText(*rule));
    parts_.clearConditions_Count->setText(target + measureText(*rule));
}

void PauseClearController::StartBounusMcoinSet() {
    // In an event, or without a bonus score, the label keeps what it had.
    const std::optional<int> score = gameState().EventMode ? std::nullopt : rankBonusScore();
    if (score) {
        parts_.clearMcoin4Text->setText(fillIn(MasterSelectTextMaster::record().scoreAdd_1, std::to_string(*score)));
    }
}

} // namespace morvex
