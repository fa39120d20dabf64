/*
 * Keeps three character figures, the name card, the dots, the frame and the start button in line
 * with one number, gameState().CharacterID_Keep. A step changes that number at once and triggers
 * the swipe; when the animation ends, SwipeFinish refills the figures around the new focus. The
 * stage map reads the same number and moves along with it. focus_ is null until OnChangeEventChara
 * has run once, so that call has to come before any question about the focus.
 */
#include "screens/home/carousel.hpp"

#include "engine/animation/animator.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "foundation/common.hpp"
#include "foundation/master/cursors.hpp"
#include "foundation/master/master_data.hpp"
#include "foundation/player/user_model.hpp"
#include "foundation/state/game_system_manager.hpp"
#include "screens/home/areas.hpp"
#include "screens/home/home_select_controller.hpp"

namespace morvex {
namespace {

bool owns(const MasterCharacterDto& character) {
    return UserModel::GetUserCharacterDtoByCharacterId(character.id) != nullptr;
}

/// Shows that many of the stars, around the middle.
void SetRare(const std::vector<Ref<Object>>& stars, int rareCount) {
    // Positions count in star widths from the middle: 3 stars sit at -1, 0 and 1, and 2 stars at
    // -0.5 and 0.5. The cast comes before the division, so the halves are not lost.
    for (int i = 0; i < std::ssize(stars); ++i) {
        stars[i]->setActive(i < rareCount);
        stars[i]->position.x = static_cast<float>(2 * i + 1 - rareCount) / 2 * stars[i]->size.x;
    }
}

} // namespace

void CharacterUIController::SetData(const MasterCharacterDto& character) {
    // Only the address is kept, so the record has to outlive its use here. Ownership is looked up
    // once, and PlayAnimation goes by that result.
    character_ = &character;
    possession_ = owns(character);
    characterImage_->picture = possession_ ? character.largeSizeFilePath : "Images/Character/Common/CharaGirlLShadow";
}

void CharacterUIController::PlayAnimation(const NameCard& card) const {
    const auto write = [this](Text& label, const std::string& text) {
        label.setText(possession_ ? text : "???????");
        label.object().get<TextPop>()->play();
    };
    const auto& skill = masterRecord<CharacterSkillRecord>(character_->skillId);
    write(*card.characterName, character_->name);
    write(*card.characterDescription, character_->description);
    write(*card.skillName, skill.name);
    write(*card.skillDescription, skill.description);

    SetRare(card.rareList, possession_ ? character_->rarityId : 0);
    // The frame tells the true rarity even of a character the player lacks, while the stars are
    // then all switched off.
    FrameController::Instance()->SetFrame(character_->rarityId);
}

void CharacterAnimationRootController::FadeOut(std::string nextImagePath) {
    // The path waits here until the portrait has faded. A second call before that replaces it, so
    // the last picture asked for wins.
    nextImagePath_ = std::move(nextImagePath);
    parts_.anm->setTrigger("IsFadeOut");
}

void CharacterAnimationRootController::OnFadeAnimationFinish() {
    parts_.img->picture = nextImagePath_;
}

void BarController::SetBar(int dotNumber) {
    // The number drops by one before each comparison: for 3 the dots see 2, 1 and 0, so the third
    // lights up. A number outside the row lights none.
    for (const Ref<Image>& dot : parts_.dots) dot->picture = --dotNumber == 0 ? parts_.dotOn : parts_.dotOff;
}

void FrameController::SetFrame(int rare) {
    if (rare >= 1 && rare <= std::ssize(parts_.rera)) parts_.frameImage->picture = parts_.rera[rare - 1];
}

// The player record carries the character over a restart; the kept one carries it over event mode.
void CharacterHomeUIController::start() {
    int& kept = gameState().CharacterID_Keep;
    const int saved = userDto().selectCharacterId;
    if (!gameState().EventMode && saved != Common::kEventCharacter) kept = saved;
    // A player whose highest cleared stage is 20 has reached area 2, so a kept 5 becomes 2. The
    // stage map uses this number as an index and relies on the range.
    kept = std::clamp(kept, 1, playerArea());
}

bool CharacterHomeUIController::hasNeighbour(int direction) const {
    const int place = gameState().CharacterID_Keep + direction;
    return !gameState().EventMode && place >= 1 && place <= playerArea();
}

bool CharacterHomeUIController::ownsFocus() const {
    return owns(*focus_);
}

void CharacterHomeUIController::OnChangeEventChara() {
    StartCharaSet(gameState().EventMode ? Common::kEventCharacter : gameState().CharacterID_Keep);
    ForcusAnimation();
}

void CharacterHomeUIController::step(int direction, std::string_view trigger) {
    if (!canStep(direction)) return;
    stepping_ = true;
    // The kept number runs ahead of focus_ until SwipeFinish. Meanwhile stepping_ refuses further
    // steps, and the start button stays off so that no play begins with the old character.
    gameState().CharacterID_Keep += direction;
    HomeSelectController::Instance()->OnStartButtonDisable();
    parts_.selectCharacterAnimation->setTrigger(trigger);
}

void CharacterHomeUIController::SwipeFinish() {
    stepping_ = false;
    OnChangeEventChara();
    // For a character the player doesn't own, the portrait stays as it was.
    if (ownsFocus()) CharacterAnimationRootController::Instance()->FadeOut(focus_->middleSizeFilePath);
}

void CharacterHomeUIController::StartCharaSet(int characterId) {
    using namespace MasterCharacterDao;
    MastercharacterMaster::select(characterId);
    UserModel::SetUserCharacterHomeSelectCharacter(characterId);
    focus_ = &MastercharacterMaster::record();
    parts_.classText->setText(focus_->name);
    parts_.focus->SetData(*focus_);
    // At either end of the order there is no such record, and the figure keeps what it showed
    // before.
    if (const auto* left = GetMasterCharacterDtoBySortNumberDescLastRow(focus_->sortNumber - 1)) {
        parts_.left->SetData(*left);
    }
    if (const auto* right = GetMasterCharacterDtoBySortNumberAscFirstRow(focus_->sortNumber + 1)) {
        parts_.right->SetData(*right);
    }
    parts_.leftArrow->setActive(hasNeighbour(-1));
    parts_.rightArrow->setActive(hasNeighbour(1));
}

void CharacterHomeUIController::ForcusAnimation() {
    parts_.focus->PlayAnimation(parts_.card);
    BarController::Instance()->SetBar(focus_->sortNumber);
    // This also ends the disabling that step() began, but only if the new character can be played.
    if (ownsFocus()) {
        HomeSelectController::Instance()->OnStartButtonEnable();
    } else {
        HomeSelectController::Instance()->OnStartButtonDisable();
    }
    onFocus.emit(*focus_);
}

} // namespace morvex
