#pragma once

#include "engine/draw/picture.hpp"
#include "foundation/base/singleton.hpp"
#include "foundation/base/state_machine.hpp"
#include "puzzle/chain/drag_block.hpp"

#include <span>

namespace morvex {

class DialogController;
class Image;
class Text;
struct CharacterRecord;

/// Through this the ready sequence and every skill effect say that they have finished.
class GameModel : public BaseSingletonEventModelComponent<GameModel> {
public:
    static constexpr std::string_view EVENT_GAME_COMPLETE = "EVENT_GAME_COMPLETE";

    void DispatchGame() { dispatchEvent(EVENT_GAME_COMPLETE); }
};

/// The centre of one play of a stage. It holds the play's counters, its stress kinds and the chain being drawn, and its
/// states start and stop the other controllers. It ends with the scene, so every play begins with a fresh one.
class PuzzleSystemManager : public SingletonComponentFast<PuzzleSystemManager> {
public:
    enum class State { READY, GAME, SKILL_EFFECT, KILL_CAMERA, CONTINUE, GAME_OVER, RESULT, IDLE };

    struct Setup {
        /// By stress kind.
        std::vector<Picture> blockSprites;
        /// The chain-score pop-up: its panel with a child "ScorePoint", its label, and the copy that flies there.
        Ref<Object> deleteScoreStress;
        Ref<Text> deleteScore;
        Ref<Text> deleteScoreMove;
    };
    explicit PuzzleSystemManager(Setup parts) : parts_(std::move(parts)) {}

    int LimitLife = 1;
    int Score = 0;
    int Combo = 0;
    int MaxCombo = 0;
    int SkillBootCount = 0;
    int SkillEraserBlockCount = 0;
    int TotalBlockClearNumber = 0;
    float SkillValue = 0;
    int GivingCoinValue = 0;
    int ContinueCount = 0;
    /// The stage's combo has been reached at some time in this play.
    bool ComboClearFlag = false;

    Chain BlockData;
    /// The kinds that fall in this play.
    std::map<int, Picture> fixedBlockSpriteList;
    /// The kind of the newest standard block.
    int CheckSprites = 0;
    /// The strength of the chain-of-four photo effect.
    int Chain4ScoreUp = 1;
    /// What photos add to the gauge for each erased block.
    float SkillGageUp = 0;

    /// Where the start panel and the pause panel show the photos of an event stage.
    std::vector<Ref<Image>> SetPhotoStartImage;
    std::vector<Ref<Image>> SetPhotoPouseImage;
    /// Tells of an advert's reward on the result.
    Ref<DialogController> videoAdsDialog;

    State state() const { return stateMachine.GetStateKey(); }
    const CharacterRecord& SelectMasterCharacterDto() const;
    const Picture& blockSprite(int kind) const { return parts_.blockSprites.at(kind); }
    int GetBlockUniqueNumber() { return blockUniqueNumber_++; }

    void OnChangeUpdateGame();
    void OnChangeUpdateKillCamera() { stateMachine.SetState(State::KILL_CAMERA); }
    /// The skill button.
    void OnSkillEffectBegin();
    /// Shows the last chain's score near that screen point, from where it flies to the score.
    void DeleteScoreStress(Vec2 point);
    /// For the developer's buttons.
    void OnTestSkillMax();
    void OnTestGamePlay() { OnChangeUpdateContinue(); }

    /// The last life is gone: offers a continue, or ends the play if none is left.
    void OnChangeUpdateContinue();
    void OnContinueComplete();
    void OnChangeUpdateGameOver();
    void OnChangeUpdateResult() { stateMachine.SetState(State::RESULT); }

    // The result's buttons.
    void OnRetry();
    void OnNextStage();
    void OnHome();
    void OnVideoAdsReward();
    /// Takes no more touches, uploads what has changed, waits for the farewell, and only then runs `fade`.
    void leave(float farewellSeconds, std::function<void()> fade);

    /// Stops new blocks, dragging and bomb taps.
    static void stopField();
    /// The same, and the dead zone and the heroine's skill as well.
    static void stopPlay();

private:
    void awake() override;
    void start() override;
    void update() override;

    void addStates();
    void InitializeReady();
    void InitializeGame();
    void InitializeSkillEffect();
    void InitializeKillCamera();
    void InitializeContinue();
    void InitializeGameOver();
    void InitializeResult();
    void onSequenceComplete();
    void ContinueVoice();

    void drawKinds(int low, int high, int count);
    void Rank1_Stres();
    void SetSrartPousePhoto();
    void applyPhotoEffects();

    void DeleteScoreReset();
    void NonActive();
    void NonActiveMove();

    Setup parts_;
    StateMachine<State> stateMachine;
    int blockUniqueNumber_ = 0;
};

inline PuzzleSystemManager& currentPlay() {
    return *PuzzleSystemManager::Instance();
}

/// The kinds that this play counts its erases against, by chain or by skill: the event's in an event, else the
/// stage's. The first and the last also bound the kinds that fall.
std::span<const int> playTargetKinds();

} // namespace morvex
