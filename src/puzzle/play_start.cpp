// How the play manager sets up a play: its stress kinds, its sounds and the rules that photos change.

#include "backend/adverts/adverts.hpp"
#include "backend/coins/coin_views.hpp"
#include "backend/events/event_data.hpp"
#include "engine/core/random.hpp"
#include "engine/time/clock.hpp"
#include "engine/ui/image.hpp"
#include "foundation/audio/scene_sound.hpp"
#include "foundation/audio/sound_system.hpp"
#include "foundation/common.hpp"
#include "foundation/master/cursors.hpp"
#include "foundation/master/master_data.hpp"
#include "foundation/state/game_system_manager.hpp"
#include "foundation/transitions/load_controller.hpp"
#include "puzzle/chain/draw_line.hpp"
#include "puzzle/decor/backdrop.hpp"
#include "puzzle/photo_effects.hpp"
#include "puzzle/play_manager.hpp"
#include "screens/home/areas.hpp"
#include "stage/loss/dead_zone.hpp"

#include <numeric>

namespace morvex {
namespace {

constexpr std::pair<const char*, const char*> kEffects[] = {
    {"bestScore", "Se/bestscore"},          {"dustbox", "Se/SeGomi"},
    {"uwaaaaa", "Tovani/23_nekketsu_down"}, {"ade", "Tovani/ade"},
    {"biguwa", "Tovani/uwa__uwa_uwa__"},    {"gameOver", "Se/JingleGameOver"},
    {"allright", "Tovani/gameOver"},        {"readyGo", "Tovani/readyGo"},
};

// Rows of SoundMaster.
constexpr int kFirstStageTune = 4;
constexpr int kLastStageTune = 6;
constexpr int kEventTune = 10;

// The event stage has a tune of its own. A stage that opens an area gets row 4, and the others get
// 4, 5 or 6 by chance; the + 1 lets the last row be drawn too.
int tuneOf(int stage) {
    if (stage == Common::kEventStage) return kEventTune;
    return opensArea(stage) ? kFirstStageTune : randomInt(kFirstStageTune, kLastStageTune + 1);
}

} // namespace

// The result is a view into a master record and owns nothing. It must not be empty, since awake
// takes its first and last element.
std::span<const int> playTargetKinds() {
    if (gameState().EventMode) return masterRecord<EventMasterRecord>(currentEvent().ID).EnemyID;
    return MasterStageMaster::record().clearStressID;
}

void PuzzleSystemManager::awake() {
    if (!CheckInstance()) return;
    // The time scale is shared, so one left over from before would also slow or stop this play.
    clocks().timeScale = 1;
    addStates();
    const std::span<const int> kinds = playTargetKinds();
    // The targets only give the bounds: with 3, 5 and 8, the kinds 4, 6 and 7 can fall as well.
    // The first must therefore be the lowest and the last the highest.
    drawKinds(kinds.front(), kinds.back(), MasterStageMaster::record().stress_Appearance);

    DrawLineModel::Instance()->blockDelete_Num = {};
    // Both models are emptied before this play listens to them. A listener left from an earlier
    // play would otherwise be called too.
    GameModel::Instance()->clearEvents();
    GameModel::Instance()->addEventListener(GameModel::EVENT_GAME_COMPLETE, *this,
                                            &PuzzleSystemManager::onSequenceComplete);
    LimitLifeModel::Instance()->clearEvents();
    LimitLifeModel::Instance()->addEventListener(LimitLifeModel::GAME_OVER, *this,
                                                 &PuzzleSystemManager::OnChangeUpdateContinue);
    for (const auto& [key, resource] : kEffects) SoundSystemManager::LoadSe(key, resource);
    gameState().GameContinueFlag = false;
}

void PuzzleSystemManager::start() {
    DrawLineModel::Instance()->Initialize();
    gameState().SetBGMnum = tuneOf(Common::StageID());
    playMusic(gameState().SetBGMnum);
    stateMachine.SetState(State::READY);
    loadRoute() = "Main";
    // Puts the pop-up into its resting state, so it stays hidden until the first chain scores.
    DeleteScoreReset();
    BackOficeController::Instance()->DelBackOfice();
    VideoAdController::Instance()->MainChack = true;
    SetSrartPousePhoto();
    refreshCoinView();
    applyPhotoEffects();
}

// At least one kind, and all of them if the range has too few.
void PuzzleSystemManager::drawKinds(int low, int high, int count) {
    // If high is below low, the list still holds one kind, low, so the first draw has something to
    // take.
    std::vector<int> undrawn(std::max(high - low + 1, 1));
    std::iota(undrawn.begin(), undrawn.end(), low);
    fixedBlockSpriteList.clear();
    // Draws without putting back. From 2 to 6 with a count of 3, three different kinds of the five
    // are kept; from 2 to 3 with the same count, the empty list ends the loop after two.
    do {
        const int kind = randomOf(undrawn);
        std::erase(undrawn, kind);
        fixedBlockSpriteList[kind] = blockSprite(kind);
    } while (std::ssize(fixedBlockSpriteList) < count && !undrawn.empty());
}

void PuzzleSystemManager::Rank1_Stres() {
    // ChangeStres_Max_num is itself left out, while drawKinds includes its upper bound. The new
    // set replaces the one from awake, and the stage's own number of kinds no longer matters.
    drawKinds(Common::ChangeStres_Min_num, Common::ChangeStres_Max_num - 1, 4);
}

void PuzzleSystemManager::SetSrartPousePhoto() {
    if (!gameState().EventMode) return;
    // The list holds copies of the two vectors, but their Refs still lead to the images on the
    // panels.
    for (const auto& images : {SetPhotoStartImage, SetPhotoPouseImage}) {
        for (std::size_t slot = 0; slot < images.size(); ++slot) {
            // A slot without a photo keeps the image it has. A panel must not have more images
            // than there are slots in the state, as at() throws beyond them.
            if (const Picture& photo = gameState().SetPhotoImage_.at(slot)) images[slot]->picture = photo;
        }
    }
}

// An effect that was placed last but lies in no slot is present at strength 0, and leaves its rule as it was.
void PuzzleSystemManager::applyPhotoEffects() {
    GameSystemManager& rules = gameState();
    if (!kChainOfFourEffect.isPresent()) rules.SetChainCount = Common::GIVING_SCORE_CHAIN_COUNT;
    if (kChainOfFourEffect.strength() > 0) rules.SetChainCount = Common::GIVING_SCORE_CHAIN_PHOTO_EFFECT_COUNT;
    // Never below 1, because PhotoEffectScore uses this minus 1 as an index. Two slots with 4 give
    // 2; none gives 1.
    Chain4ScoreUp = std::max(kChainOfFourEffect.strength(), 1);

    if (!kContinueEffect.isPresent()) rules.PhotoContinuePossibleCount = Common::CONTINUE_POSSIBLE_COUNT;
    // One or two slots with 7 allow two continues; three slots, or a single 14, allow three. At
    // strength 0 the value from the line above or from OnNum stays.
    rules.PhotoContinuePossibleCount = kContinueEffect.pick({2, 2, 3}, rules.PhotoContinuePossibleCount);

    // Without the effect this goes back to 0, whereas the score multiplier below keeps its former
    // value. Whether that one counts is tested again in PhotoEffectScore.
    SkillGageUp = kGaugeEffect.pick({0.2f, 0.5f, 1.0f}, 0.f);
    rules.PhotoEfectScoreUp = kScoreEffect.pick({1.2f, 1.3f, 1.5f}, rules.PhotoEfectScoreUp);
    // Despite its name this holds a strength from 0 to 3.
    rules.BlockSizeNumFlag = kBlockSizeEffect.strength();

    DeadZoneController& zone = *DeadZoneController::Instance();
    // This effect has no strong number and asks only for presence, so a photo that was placed last
    // but lies in no slot counts here. The count and its maximum start out equal.
    if (kDeadZoneEffect.isPresent()) zone.GameOverStressCount = zone.GameOverStressMax = rules.PhotoGameOverStressCount;
}

} // namespace morvex
