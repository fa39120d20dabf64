#include "screens/home/home_system_manager.hpp"

#include "backend/coins/coin_views.hpp"
#include "foundation/audio/scene_sound.hpp"
#include "foundation/player/user_data.hpp"
#include "screens/home/header.hpp"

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

// OPEN: OnSetSkill, OnSkillShop, OnHelp

// Rankings and news.

// OPEN: OnRanking, OnNotice

// Photos.

// OPEN: OnGacha, OnCollection

} // namespace morvex
