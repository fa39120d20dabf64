#pragma once

#include "collection/photos.hpp"
#include "foundation/base/singleton.hpp"
#include "foundation/master/queries.hpp"

#include <array>

namespace morvex {

class Button;

inline constexpr const char* kBallTag = "Ball";

struct GachaPlayEventDto {
    int characterId = 0;
    /// One of Common::GACHA_GIVING_ITEM_STATUS_*.
    int status = 0;
};

/// The rules of the character draw, which is made on the device and paid in game money.
namespace GachaModel {
bool IsGachaPlay();
/// Each row by its share of all rates; the first if there are none. There must be a row.
const MasterGachaDto& GetGachaResult(std::span<const MasterGachaDto> rows);
} // namespace GachaModel

/// The scene with the capsule machine. It allows one draw; drawing again loads the scene anew.
class GachaController : public BaseSingletonEventControllerComponent<GachaController> {
public:
    enum class State { IDLE, PLAY, RESULT };
    /// Sent with a GachaPlayEventDto.
    static constexpr const char* GACHA_PLAY = "gachaPlay";
    static constexpr const char* GACHA_IDLE = "gachaIdle";

    void OnPlay();
    void OnResult();
    void OnIdle();
    static void OnHome();

private:
    void start() override;

    State state_ = State::IDLE;
};

/// The player's money as it was when the scene began.
class GachaGameMoneyView : public BaseView<GachaGameMoneyView> {
public:
    explicit GachaGameMoneyView(Text& gameMoney);
    void SetGameMoney(int value);

private:
    Ref<Text> _gameMoney;
};

/// The play button, and the notice that takes over when the money is too low.
class GachaPlayView : public BaseView<GachaPlayView> {
public:
    struct Setup {
        Ref<Object> _gachaPlayText;
        Ref<Button> _gachaPlayButton;
    };
    explicit GachaPlayView(Setup parts) : parts_(std::move(parts)) {}
    void SetGachaPlayDisable();

private:
    Setup parts_;
};

/// Runs the machine when a draw is announced. The animator on its object calls the two events.
class GachaAnimationController : public BaseSingletonEventControllerComponent<GachaAnimationController> {
public:
    /// Kicks the capsules about.
    void BallEffect();
    void FinishAnimation();

private:
    void start() override;
    void Play(DispatcherEvent& event);

    std::vector<Ref<Object>> _ballList;
    GachaPlayEventDto gachaPlayEventDto;
};

/// The card that shows the character drawn. Its animation calls `Rotate` when the card has turned over.
class GachaResultAnimationController : public BaseSingletonEventControllerComponent<GachaResultAnimationController> {
public:
    struct Setup {
        /// The whole layer, and what of it waits for `Rotate`.
        Ref<Object> _forward;
        Ref<Object> _result;
        /// By rarity: a star more, and a caption.
        std::array<Ref<Object>, kRarities> _rareList;
        std::array<Ref<Object>, kRarities> _rareMessageList;
        Ref<Image> _characterImage;
        Ref<Image> _frameImage;
        Ref<Text> _name;
        Ref<Text> description;
        Ref<Object> _newMessageImageObject;
        /// The light that turns behind the card.
        Ref<Object> _effect;
    };
    explicit GachaResultAnimationController(Setup parts) : parts_(std::move(parts)) {}

    void Play(const GachaPlayEventDto& draw);
    void Rotate();

private:
    void update() override;
    void SetRare(int rareCount);

    Setup parts_;
};

} // namespace morvex
