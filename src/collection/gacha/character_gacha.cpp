/*
 * Runs the character draw from payment to card. OnPlay picks a row, stores a new character and
 * takes the money, then announces the draw; the machine keeps the announced data and hands it to
 * the card when its animation finishes, and the card reports back through OnResult. The outcome is
 * therefore settled before anything moves, and the animations just present it. The state goes from
 * IDLE to PLAY to RESULT, and a press on play outside IDLE is ignored.
 */
#include "collection/gacha/character_gacha.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/random.hpp"
#include "engine/physics/physics.hpp"
#include "engine/time/clock.hpp"
#include "engine/ui/controls.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "foundation/audio/sound_system.hpp"
#include "foundation/common.hpp"
#include "foundation/master/master_data.hpp"
#include "foundation/player/user_model.hpp"
#include "foundation/state/resources.hpp"
#include "foundation/transitions/fade_controller.hpp"
#include "foundation/util/log_util.hpp"

namespace morvex {
namespace {

constexpr float kKick = 30000;
constexpr float kDegreesPerSecond = 10;

bool oneChanceIn(int count) {
    return randomInt(0, count) == 0;
}

} // namespace

bool GachaModel::IsGachaPlay() {
    const bool enough = userDto().gameMoney >= Common::GACHA_PLAY_GAMEMONEY;
    if (!enough) LogUtil::Log("コインが足りていません。");
    return enough;
}

// Walks down from a random number between 1 and the total until the rates have used it up. With
// rates 70, 25 and 5, a draw of 80 leaves 10 after the first row and -15 after the second, which
// is returned. A row with rate 0 is passed over as long as the total is above 0.
const MasterGachaDto& GachaModel::GetGachaResult(std::span<const MasterGachaDto> rows) {
    int total = 0;
    for (const MasterGachaDto& row : rows) total += row.rate;
    int left = randomInt(1, total + 1);
    for (const MasterGachaDto& row : rows) {
        left -= row.rate;
        if (left <= 0) return row;
    }
    return rows.front();
}

void GachaController::start() {
    // The scene is loaded anew for another draw, so music that already plays is left to run on.
    if (SoundSystemManager::GetActiveBgmKey() != "gacha") {
        SoundSystemManager::LoadBgm("gacha", "Bgm/pop");
        SoundSystemManager::PlayBgm("gacha");
    }
    SoundSystemManager::LoadSe("gacha", "Se/SeGacha");
    SoundSystemManager::LoadSe("jingleGacha", "Se/JingleGacha");
    GachaGameMoneyView::Instance()->SetGameMoney(userDto().gameMoney);
    if (!GachaModel::IsGachaPlay()) GachaPlayView::Instance()->SetGachaPlayDisable();
}

void GachaController::OnPlay() {
    if (state_ != State::IDLE) return;
    if (!GachaModel::IsGachaPlay()) return LogUtil::Log("ガチャに必要なお金がありません。");

    const auto& table = masterTable<MasterGachaDto>();
    const int characterId = GachaModel::GetGachaResult({table.begin(), table.end()}).characterId;
    // Must be looked up before the insert below, after which the character would count as owned.
    const bool isNew = !UserModel::GetUserCharacterDtoByCharacterId(characterId);
    if (isNew) UserModel::InserUserCharacterDto(characterId);
    UserModel::UpdateGameMoney(-Common::GACHA_PLAY_GAMEMONEY);

    const int status = isNew ? Common::GACHA_GIVING_ITEM_STATUS_NEW : Common::GACHA_GIVING_ITEM_STATUS_DUPRICATE;
    dispatchEvent(GACHA_PLAY, GachaPlayEventDto{characterId, status});
    state_ = State::PLAY;
}

void GachaController::OnResult() {
    if (state_ == State::PLAY) state_ = State::RESULT;
}

void GachaController::OnIdle() {
    changeScene("Gacha", TYPE_BLACK);
    if (state_ != State::RESULT) return;
    dispatchEvent(GACHA_IDLE);
    state_ = State::IDLE;
}

void GachaController::OnHome() {
    changeScene("Home", TYPE_WIPE);
}

GachaGameMoneyView::GachaGameMoneyView(Text& gameMoney) : _gameMoney(gameMoney) {}

void GachaGameMoneyView::SetGameMoney(int value) {
    _gameMoney->setText(std::to_string(value));
}

void GachaPlayView::SetGachaPlayDisable() {
    parts_._gachaPlayText->setActive(true);
    parts_._gachaPlayButton->setInteractable(false);
}

void GachaAnimationController::start() {
    _ballList = scenes().findAllWithTag(kBallTag);
    GachaController::Instance()->addEventListener(GachaController::GACHA_PLAY, *this, &GachaAnimationController::Play);
}

void GachaAnimationController::Play(DispatcherEvent& event) {
    // Kept because the card needs it later, when the animation ends; any_cast throws if the event
    // carries another type.
    gachaPlayEventDto = std::any_cast<GachaPlayEventDto>(event.data);
    object().get<Animator>()->setTrigger("IsPlay");
}

void GachaAnimationController::BallEffect() {
    SoundSystemManager::PlaySe("gacha");
    for (const Ref<Object>& ball : _ballList) {
        if (oneChanceIn(3)) continue;
        Body& body = *ball->get<Body>();
        body.addForce({0, kKick});
        // Right and left are rolled separately: a ball that gets both goes straight up, as does
        // one that gets neither, so on average half of the kicked balls have no sideways force.
        if (oneChanceIn(2)) body.addForce({kKick, 0});
        if (oneChanceIn(2)) body.addForce({-kKick, 0});
    }
}

void GachaAnimationController::FinishAnimation() {
    GachaResultAnimationController::Instance()->Play(gachaPlayEventDto);
}

void GachaResultAnimationController::Play(const GachaPlayEventDto& draw) {
    const auto& character = masterRecord<CharacterRecord>(draw.characterId);
    parts_._name->setText(character.name);
    parts_.description->setText(character.description);
    parts_._frameImage->picture = rarityFrame("Card", character.rarityId);
    SetRare(character.rarityId);
    parts_._newMessageImageObject->setActive(draw.status == Common::GACHA_GIVING_ITEM_STATUS_NEW);
    parts_._characterImage->picture = resources().GetResource(character.middleSizeFilePath);
    // Shown after the fields are filled, so the layer does not appear with unfinished content.
    parts_._forward->setActive(true);
    GachaController::Instance()->OnResult();
}

void GachaResultAnimationController::SetRare(int rareCount) {
    for (int rarity = 1; rarity <= kRarities; ++rarity) {
        // Rarity 2 lights stars 1 and 2 but only caption 2.
        parts_._rareList[rarity - 1]->setActive(rarity <= rareCount);
        parts_._rareMessageList[rarity - 1]->setActive(rarity == rareCount);
    }
}

void GachaResultAnimationController::Rotate() {
    SoundSystemManager::PlaySe("jingleGacha");
    parts_._result->setActive(true);
}

void GachaResultAnimationController::update() {
    // Scaled by the frame time, so the speed does not depend on the frame rate; a full turn takes
    // 36 seconds.
    if (parts_._result->active()) parts_._effect->rotation += kDegreesPerSecond * clocks().delta();
}

} // namespace morvex
