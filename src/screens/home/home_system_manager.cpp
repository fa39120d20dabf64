#include "screens/home/home_system_manager.hpp"

#include "backend/coins/coin_views.hpp"
#include "foundation/audio/scene_sound.hpp"
#include "foundation/player/user_data.hpp"
#include "screens/home/header.hpp"
#include "screens/shop/skill_shop.hpp"
#include "screens/skills/skill_choice.hpp"

namespace morvex {

void HomeSystemManager::start() {
    GameMoneyView::Instance()->SetGameMoney(userDto().gameMoney);
    GameMcoinView::Instance()->SetGameMcoin(userDto().gameMcoin);
}

void HomeSystemManager::OnRule() {}

void HomeSystemManager::OnOption() {}

void HomeSystemManager::OnStageSelect() {
    playVoice(335, 339);
}

// The lives.

// OPEN: OnLife

// Skills and help.

void HomeSystemManager::OnSetSkill() {
    SkillWindowController::Instance()->OnFadeIn();
    playVoice(61, 63);
}

void HomeSystemManager::OnSkillShop() {
    SkillShopWindow::Instance()->OnFadeIn();
    playVoice(46, 48);
}

// OPEN: OnHelp

// Rankings and news.

// OPEN: OnRanking, OnNotice

// Photos.

// OPEN: OnGacha, OnCollection

} // namespace morvex
