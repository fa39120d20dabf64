/*
 * Opens the home screen's windows on request, most of them with a spoken line, and fills in the
 * two balances at the start. Each handler finds its window through that window's own singleton and
 * keeps no state here. The calls are independent of each other, except that the stage panel needs
 * its stage chosen first.
 */
#include "screens/home/home_system_manager.hpp"

#include "backend/coins/coin_views.hpp"
#include "backend/news/news.hpp"
#include "backend/rankings/external_ranking.hpp"
#include "backend/rankings/ranking.hpp"
#include "backend/stamina/life_window_controller.hpp"
#include "backend/stamina/stamina_controller.hpp"
#include "collection/album/collection_controller.hpp"
#include "collection/gacha/photo_gacha.hpp"
#include "engine/core/random.hpp"
#include "foundation/audio/scene_sound.hpp"
#include "foundation/player/user_data.hpp"
#include "screens/help/help_controller.hpp"
#include "screens/home/header.hpp"
#include "screens/home/options.hpp"
#include "screens/home/stage_select_panel.hpp"
#include "screens/shop/skill_shop.hpp"
#include "screens/skills/skill_choice.hpp"

namespace morvex {

void HomeSystemManager::start() {
    // The balances are read once on entry. A change while the scene is open needs its own call to
    // these views.
    GameMoneyView::Instance()->SetGameMoney(userDto().gameMoney);
    GameMcoinView::Instance()->SetGameMcoin(userDto().gameMcoin);
}

void HomeSystemManager::OnRule() {
    RuleController::Instance()->OnFadeIn();
}

void HomeSystemManager::OnOption() {
    // The sliders already stand at the saved volumes, since HomeSelectController's start calls
    // SetSoundHome.
    OptionController::Instance()->OnFadeIn();
}

void HomeSystemManager::OnStageSelect() {
    // StageView::OnClickButton sets Common::StageID before it calls this, and another caller has
    // to do the same.
    StageSelectPanelContoroller::Instance()->OnFadeIn();
    playVoice(335, 339);
}

// The lives.

void HomeSystemManager::OnLife() {
    // As soon as one life is missing the window opens, and then without a spoken line.
    if (StaminaController::Instance()->IsMax()) {
        playVoice(70, 72);
    } else {
        LifeWindowController::Instance()->OnLifeZeropanel();
    }
}

// Skills and help.

void HomeSystemManager::OnSetSkill() {
    SkillWindowController::Instance()->OnFadeIn();
    playVoice(61, 63);
}

void HomeSystemManager::OnSkillShop() {
    SkillShopWindow::Instance()->OnFadeIn();
    playVoice(46, 48);
}

void HomeSystemManager::OnHelp() {
    HelpContoroller::Instance()->OnFadeIn();
    playVoice(55, 57);
}

// Rankings and news.

void HomeSystemManager::OnRanking() {
    RankingWindowController::Instance()->OnFadeIn();
    playVoice(43, 45);
}

void HomeSystemManager::OnNotice() {
    NoticePanellController::Instance()->OnFadeIn();
    // These numbers are not one unbroken run, so they are listed and one is drawn here.
    playVoice(randomOf(std::array{40, 41, 42, 73, 75}));
}

void HomeSystemManager::GetRankingCallback(std::string_view message) {
    const Ref<RankingListView> view = RankingListView::Instance();
    const auto result = GetRankingDto::fromMessage(message);
    // Without a view in the scene, or without a result from the message, nothing changes.
    if (view && result) view->SetRankingListView(*result);
}

// Photos.

void HomeSystemManager::OnGacha() {
    GachaPanellController::Instance()->OnFadeIn();
    playVoice(49, 51);
}

void HomeSystemManager::OnCollection() {
    CollectionController::Instance()->OnFadeIn();
    playVoice(52, 54);
}

} // namespace morvex
