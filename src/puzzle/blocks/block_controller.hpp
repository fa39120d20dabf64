#pragma once

#include "engine/core/pool.hpp"
#include "foundation/base/singleton.hpp"
#include "foundation/base/state_machine.hpp"
#include "foundation/common.hpp"

namespace morvex {

class Animator;
class Body;
class Collider;
class Sprite;

// The tags and names by which blocks and the field know each other.
inline constexpr std::string_view kBlockTag = "Block";
inline constexpr std::string_view kBombTag = "BombBlock";
inline constexpr std::string_view kFrameTag = "Waku";
inline constexpr std::string_view kBinTag = "Dai";
inline constexpr std::string_view kChangeColorTag = "ChangeColor";
inline constexpr char kHeroineName[] = "GirlCharacter";
inline constexpr char kPitchZoneName[] = "PitchWaku";
inline constexpr char kPinchZoneName[] = "PitchPinchWaku";

inline constexpr char kForwardBlockLayer[] = "ForwardBlock";

/// One stress. It slides in without weight until the heroine knocks it into the field, lies in the heap, and dies once:
/// in a chain, by a skill or in the bin. A standard block then goes back to the spawner's pool.
class BlockController : public BaseComponent, public Poolable {
public:
    enum class State { MOVE, BLOCK };

    struct Setup {
        Ref<Body> body;
        Ref<Collider> collider;
        Ref<Sprite> spriteRenderer;
        Ref<Animator> spriteAnm;
        Ref<Object> maker;
        Ref<Object> makerCoin;
        /// The template whose children fly apart when the block falls into the bin.
        std::string explosionPrefab;
    };
    explicit BlockController(Setup parts) : parts_(std::move(parts)) {}

    /// Its kind.
    int spriteNumber = 0;
    /// Unique within the play.
    int blockNumber = 0;
    int blockType = Common::BLOCK_TYPE_NORMAL;
    /// How far its links reach.
    float distance = Common::BLOCK_DISTANCE;
    float blockBaseScore = Common::BLOCK_TYPE_BASE_SCORE_VALUE_NORMAL;
    float blockBaseCoinValue = Common::BLOCK_TYPE_BASE_COIN_VALUE_NORMAL;

    bool isAlive() const { return alive_; }
    /// It has landed on the frame or on another block.
    bool FixedFlag() const { return fixedFlag_; }
    Body& body() const { return *parts_.body; }

    /// Takes it out of play at once; it bursts after the delay, in the manner of that Common::BLOCK_TYPE_*, with the
    /// effect registered under `lseString`. Without one it bursts in silence: a chain, a bomb or a line makes one sound
    /// for all the blocks that it takes.
    virtual void Death(int lblockType, float delayTime, std::string lseString = {});

    void OnMaker(bool coinMakerFlag);
    void OffMaker();
    void StartHitEffect();
    void shrinkAsChainEnd();
    void restoreSize();

protected:
    /// Gives it its kind and its first state.
    virtual void StartLogic();
    virtual void InitializeBlock();
    virtual void onTrigger(Object& other);
    virtual void DeadDestroy();

    void setKind(int kind);
    void makeSolid();

    Setup parts_;
    StateMachine<State> stateMachine;

private:
    void awake() override;
    void start() override { begin(); }
    void update() override { stateMachine.Update(); }
    void OnTakenFromPool() override;
    void OnReturnedToPool() override;

    void AwakeLogic();
    void begin();
    void UpdateMove();
    void onCollision(Object& other);
    void DeathAnimation();

    bool alive_ = false;
    bool fixedFlag_ = false;
    bool pitchWakuFlag_ = false;
    int explosionBlockType_ = Common::BLOCK_TYPE_NORMAL;
    std::string seString_;
};

/// Kills the living blocks among `objects` one after another, as a skill does, and answers how many they were. They
/// count against the play's target kinds, as a chain does.
int eraseBySkill(const std::vector<Ref<Object>>& objects, int deathKind, float interval, const std::string& sound = {});

} // namespace morvex
